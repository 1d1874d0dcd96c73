// A finger is wider than the game's targets: a touch is moved to the nearest thing the game
// offers at that moment, read from the game's own geometry as the computer player reads it.
#pragma once

#include <vector>

#include "core/screen_point.h"
#include "core/world.h"

namespace mx {

// The points a touch may be moved to now: JA and NEIN while the exit question is open; else the
// console's buttons, the letters on the entry screen, the menu lines outside a game, and in a
// game the full storage rows while nothing is carried or the top fields the stack fits on.
std::vector<ScreenPoint> TouchTargets(const World& g);

// The nearest of those within `radius` picture pixels of `at`, or `at` itself when none is.
ScreenPoint AssistTouch(const World& g, ScreenPoint at, int radius);

}  // namespace mx
