// The game in a browser tab: the canvas, the sound through Web Audio, the page's pointer and keys
// and the 33 ms clock, behind a face with nothing of SDL in it. The page calls us on a timer set
// for the next tick (an animation frame each would cost a still page its frames); nothing here
// waits: each call says whether a tick is due, and how long until one is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/platform.h"
#include "platform/web/canvas_platform.h"

namespace mx {

class TickClock;
class MouseEventTranslator;

class WebSession {
 public:
  // What holds the clock: the P key, the page without focus, a hidden tab. The first two show
  // the picture dimmed with "PAUSE".
  enum Hold : int { kPausedByKey = 1, kBlurred = 2, kHidden = 4 };

  // Opens the sound (silent when the browser has none); the page's canvas is the screen.
  static std::unique_ptr<WebSession> Open(std::string& error);
  ~WebSession();
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  CanvasPlatform& platform() { return *platform_; }

  // A pointer event of the page at a point of the picture: 0 move, 1 press, 2 release; a press or
  // release also moves the pointer there first.
  void Pointer(int kind, MouseButton button, const PointerSpot& at, bool ctrl);
  void Escape();
  // A key typed on the entry screen (InputEvent::Kind::Key); others are ignored.
  void Key(char key);
  void SetHold(int holds);
  int holds() const { return holds_; }

  // Appends the input events that came since the last call, in order, with tick 0, and says
  // whether a tick is due at `now_ms`. A release of a button pressed since the last tick waits
  // for the next one, so a tap as short as a frame is still a press the game sees. One tick per
  // due interval and nothing caught up; the clock stands while held or with the timer off.
  bool PollTick(uint64_t now_ms, std::vector<InputEvent>& events);

  // How long until a tick is due at `now_ms`; a while (a quarter second) when the clock stands.
  uint32_t MillisecondsUntilDue(uint64_t now_ms) const;

  // Milliseconds on the clock PollTick expects.
  static uint64_t Now();

 private:
  WebSession();
  bool Ticking() const;

  std::unique_ptr<CanvasPlatform> platform_;
  std::unique_ptr<TickClock> clock_;
  std::unique_ptr<MouseEventTranslator> translator_;
  std::vector<InputEvent> pending_;
  int pressed_since_tick_ = 0;  // bits of the buttons pressed since the last tick
  bool ticked_ = false;
  int holds_ = 0;
};

}  // namespace mx
