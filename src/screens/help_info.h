// The two fixed text screens: help (ScreenState 2) and info (ScreenState 3). The game stands
// still beneath them.
#pragma once

#include "display/game.h"

namespace mx {

void HelpScreen(Game& g);
void InfoScreen(Game& g);

}  // namespace mx
