// What the frame code needs of the machine: a back buffer to draw into, a way to show it, the
// frame timer's switch and a way to start a sound. The window, the headless runner, the tests and
// the benchmarks each give their own.
#pragma once

#include "platform/screen_size.h"
#include "platform/surface.h"

namespace mx {

class Platform {
 public:
  virtual ~Platform() = default;

  // 800 x 600, RGB565; the tick fills it with black before the game's first frame. From then on
  // it must hold what the last tick painted (only the tick writes to it): a frame paints again
  // only what changed.
  virtual Surface& BackBuffer() = 0;
  // Shows the back buffer.
  virtual void Flip() = 0;
  // Switches the frame timer (off during the loading tick, off for good after quitting).
  virtual void SetTimerEnabled(bool on) = 0;
  // Starts a new voice of the wave of sound cue `cue` with pan and volume in hundredths of a
  // decibel (pan -2000..2000, volume <= 0). Voices already sounding keep theirs.
  virtual void PlayWave(int cue, int pan, int volume) = 0;
};

// Draws into memory only: no window, no sound device.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform() : back_(kScreenWidth, kScreenHeight) {}
  Surface& BackBuffer() override { return back_; }
  void Flip() override { ++flips_; }
  void SetTimerEnabled(bool on) override { timer_on_ = on; }
  void PlayWave(int, int, int) override {}

  int flips() const { return flips_; }
  bool timer_on() const { return timer_on_; }

 private:
  Surface back_;
  int flips_ = 0;
  bool timer_on_ = true;
};

}  // namespace mx
