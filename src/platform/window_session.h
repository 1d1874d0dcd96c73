// A real window on the desktop: the picture, the sound, the mouse, the keys and the 33 ms clock,
// behind a face with nothing of SDL in it, so the window loop needs only the game's own types.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_config.h"
#include "platform/input_event.h"
#include "platform/platform.h"

namespace mx {

class SdlPlatform;

class ReplayPace;
class TickClock;

class WindowSession {
 public:
  // Starts SDL's video, opens the window as `config` says and the sound (silent when there is
  // no device). Screenshots (F12) go into `screenshot_dir`. Without a display returns null with
  // one line saying why.
  static std::unique_ptr<WindowSession> Open(const DisplayConfig& config,
                                             const std::string& screenshot_dir, std::string& error);
  ~WindowSession();  // the window goes before SDL itself
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  Platform& platform();
  // Whether the window fills the screen just now (F11 and Alt+Enter switch it).
  bool full_screen() const;

  // From now on the session shows a replay: the person's mouse is ignored, the ticks follow a
  // ReplayPace (Space pauses, + and - change the speed) and Esc ends the replay as closing the
  // window does.
  void StartReplay();
  // While on, letters, digits, Enter and Backspace are typed keys (InputEvent::Kind::Key) and P
  // is a letter, not the pause: the entry screen is up.
  void SetTyping(bool on) { typing_ = on; }
  // The pointer of a replay or of the computer player, drawn over the shown picture from the
  // next one on, never into the game's picture; nullopt shows none.
  void ShowPointer(std::optional<PointerAt> at);
  // Writes the pause and the screenshot's note over a copy of the picture in the game's own
  // look; false when it cannot yet (the pause is then shown as blocks).
  void SetOverlayPainter(std::function<bool(Surface&, Overlay)> painter);
  // The mark of the sound switched off, drawn the same way; nullopt shows none.
  void ShowMuteMark(std::optional<PictureRect> at);

  // Waits until the next tick is due (the clock stands while the game is paused: P, or the
  // window without focus, or the timer off), queueing the input events that arrive meanwhile,
  // then appends the tick's batch from the queue's front (see input_batch.h), with tick 0.
  // Returns false once the window has been closed (or SIGTERM / Ctrl+C came).
  bool WaitForTick(std::vector<InputEvent>& batch);

 private:
  WindowSession();
  // False once the window has been closed.
  bool Handle(const void* sdl_event);
  bool HandleKey(const void* sdl_event);
  bool Paused() const;
  bool Ticking() const;
  bool Due(uint64_t now) const;
  void TickStarted(uint64_t now);
  uint32_t MillisecondsUntilDue(uint64_t now) const;
  bool HandleReplayKey(int sdl_keycode);
  void ShowSpeed();
  // Shows the picture again with the note due: the pause, or the screenshot's for two seconds.
  void Show();
  Overlay NoteDue(uint64_t now) const;
  bool DroppedWhilePaused(const void* sdl_event);
  void SaveScreenshot();

  struct Events;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<TickClock> clock_;
  std::unique_ptr<ReplayPace> pace_;  // set while a replay is shown
  std::unique_ptr<Events> events_;
  std::deque<InputEvent> pending_;
  std::string screenshot_dir_;
  bool focused_ = false;
  bool close_sound_ = false;  // no sound device: SDL's sound is closed at the first tick
  bool paused_ = false;
  bool shown_paused_ = false;
  uint64_t shot_note_until_ = 0;
  uint32_t pressed_in_pause_ = 0;  // mouse buttons pressed while paused, by bit
  bool typing_ = false;
};

}  // namespace mx
