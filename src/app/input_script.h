// Input scripts: the recorded mouse events of a game, one per line, replayed tick by tick.
//
//   # tick event arguments
//   seed 42
//   10 move 400 300
//   200 down left
//   300 down left ctrl
//   201 up left
//   201 click
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/game.h"
#include "display/input.h"

namespace mx {

struct InputEvent {
  enum class Kind { Move, Down, Up, Click };
  int64_t tick = 0;
  Kind kind = Kind::Move;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  bool ctrl = false;
};

struct InputScript {
  std::optional<uint64_t> seed;
  std::vector<InputEvent> events;  // ticks never decrease
};

// Reads a script. On a malformed line returns false with "FILE:LINE: reason" in `error`.
bool ReadInputScript(const std::string& path, InputScript& out, std::string& error);
bool ParseInputScript(const std::string& text, const std::string& name, InputScript& out,
                      std::string& error);

// One line of the script format, without the newline.
std::string FormatInputEvent(const InputEvent& event);

// Hands an event to the mouse handlers of the game.
void DeliverInputEvent(Game& g, const InputEvent& event);

}  // namespace mx
