// What the frame code needs of the machine: a way to show a picture, the frame timer's switch
// and a way to start a sound. The window, the headless runner, the tests and the benchmarks
// each give their own.
#pragma once

#include <span>

#include "platform/shown_picture.h"
#include "platform/surface.h"

namespace mx {

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows `picture` (800 x 600, RGB565), read during the call only. It differs from the picture
  // presented last only inside `changed` (all of it the first time; empty when nothing changed).
  virtual void Present(const Surface& picture, std::span<const Rect> changed) = 0;
  // Switches the frame timer (off during the loading tick, off for good after quitting).
  virtual void SetTimerEnabled(bool on) = 0;
  // Starts a new voice of the wave of sound cue `cue` with pan and volume in hundredths of a
  // decibel (pan -2000..2000, volume <= 0). Voices already sounding keep theirs.
  virtual void PlayWave(int cue, int pan, int volume) = 0;
};

// Keeps the presented picture in memory only: no window, no sound device.
class HeadlessPlatform : public Platform {
 public:
  void Present(const Surface& picture, std::span<const Rect> changed) override {
    shown_.Update(picture, changed);
    ++presents_;
  }
  void SetTimerEnabled(bool on) override { timer_on_ = on; }
  void PlayWave(int, int, int) override {}

  // The picture presented last (black before the first).
  const Surface& shown() const { return shown_.picture(); }
  int presents() const { return presents_; }
  bool timer_on() const { return timer_on_; }

 private:
  ShownPicture shown_;
  int presents_ = 0;
  bool timer_on_ = true;
};

}  // namespace mx
