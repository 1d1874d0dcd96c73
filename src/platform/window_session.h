// A real window on the desktop: the picture, the sound, the mouse and the 33 ms clock, behind a
// face with nothing of SDL in it, so the window loop needs only the game's own types.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/platform.h"

namespace mx {

class SdlPlatform;
class TickClock;

class WindowSession {
 public:
  // Starts SDL's video, opens the window (full screen unless `windowed`) and the sound (silent
  // when there is no device). Without a display returns null with one line saying why.
  static std::unique_ptr<WindowSession> Open(bool windowed, std::string& error);
  ~WindowSession();  // the window goes before SDL itself
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  Platform& platform();

  // Waits until the next tick is due (the clock stands while the window has no focus or the
  // timer is off), appending the input events that arrive meanwhile, in order, with tick 0.
  // Returns false once the window has been closed.
  bool WaitForTick(std::vector<InputEvent>& events);

 private:
  WindowSession();
  // False once the window has been closed.
  bool Handle(const void* sdl_event, std::vector<InputEvent>& events);
  bool Ticking() const;

  struct Events;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<TickClock> clock_;
  std::unique_ptr<Events> events_;
  bool focused_ = false;
};

}  // namespace mx
