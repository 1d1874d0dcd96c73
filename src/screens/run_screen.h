// Screen states and the button actions.
#pragma once

#include "display/game.h"
#include "screens/exit_confirm.h"

namespace mx {

enum ScreenStates { kGameScreen = 1, kHelpScreen = 2, kInfoScreen = 3, kEntryScreen = 4 };

// The routine of the current ScreenState, once per frame.
void RunScreen(Game& g);

// A pressed button, in every frame in which it is pressed; the code is its slot.
void ButtonAction(Game& g, int code);

}  // namespace mx
