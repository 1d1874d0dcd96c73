// The game in a browser tab: the canvas, the sound through Web Audio, the mouse and the 33 ms
// clock, behind a face with nothing of SDL in it. The browser calls us once per animation frame,
// so nothing here waits: each call says whether a tick is due.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/platform.h"

namespace mx {

class SdlPlatform;
class TickClock;
class MouseEventTranslator;

class WebSession {
 public:
  // Starts SDL's video on the page's canvas (800 x 600; the page scales it) and the sound
  // (silent when the browser has none). On failure returns null with one line saying why.
  static std::unique_ptr<WebSession> Open(std::string& error);
  ~WebSession();
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  Platform& platform();

  // Appends the mouse events that came since the last call, in order, with tick 0, and says
  // whether a tick is due at `now_ms`. One tick per due interval and nothing caught up; the clock
  // stands while the tab is hidden or the timer is off.
  bool PollTick(uint64_t now_ms, std::vector<InputEvent>& events);

  // Milliseconds on the clock PollTick expects.
  static uint64_t Now();

 private:
  WebSession();
  bool Ticking() const;

  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<TickClock> clock_;
  std::unique_ptr<MouseEventTranslator> translator_;
  bool hidden_ = false;
};

}  // namespace mx
