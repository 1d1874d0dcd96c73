// The game's input as the window, a script or the computer player hands it over: mouse events
// and the Esc key (which does what the EXIT button does; on the confirmation, what NEIN does). A
// plain value with nothing of SDL in it, so every layer can pass it on.
#pragma once

#include <cstdint>

namespace mx {

enum class MouseButton { Left, Right, Middle };

struct InputEvent {
  enum class Kind { Move, Down, Up, Click, Escape };
  int64_t tick = 0;
  Kind kind = Kind::Move;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  bool ctrl = false;
};

}  // namespace mx
