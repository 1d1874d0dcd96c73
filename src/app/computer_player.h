// A small deterministic player: from the state of the game it makes the mouse events for the next
// tick, so that long games can be played without a person.
#pragma once

#include <vector>

#include "display/input.h"
#include "display/world.h"

namespace mx {

// Where the player wants the pointer and the left button in the next tick.
struct PlayerIntent {
  int x = 0;
  int y = 0;
  bool left_down = false;
};

// Takes the leftmost full storage row, drops it onto the top field where most of it lands
// (preferring a column whose resting stone matches the stack's bottom colour), and presses START
// whenever no game runs.
PlayerIntent ChooseIntent(const World& g);

// The events that bring the pointer and button from where they are to the intent: the pointer
// first moves with the button up, and the button goes down only once the pointer is there.
std::vector<InputEvent> ComputerPlayerEvents(const World& g);

}  // namespace mx
