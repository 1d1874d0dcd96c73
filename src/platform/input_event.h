// The game's input as the window, a script or the computer player hands it over: mouse events,
// the Esc key (which does what the EXIT button does; on the confirmation, what NEIN does) and the
// keys that spell a name on the entry screen. A plain value with nothing of SDL in it, so every
// layer can pass it on.
#pragma once

#include <cstdint>

namespace mx {

enum class MouseButton { Left, Right, Middle };

struct InputEvent {
  enum class Kind { Move, Down, Up, Click, Escape, Key };
  int64_t tick = 0;
  Kind kind = Kind::Move;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  bool ctrl = false;
  char key = 0;  // Key: 'A'..'Z', '0'..'9', kEnterKey or kBackspaceKey
};

constexpr char kEnterKey = '\r';
constexpr char kBackspaceKey = '\b';

// The keys a Key event may carry.
constexpr bool IsTypedKey(char key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == kEnterKey ||
         key == kBackspaceKey;
}

}  // namespace mx
