// The game screen's frame: panel texts, the play steps of a running game, the end of a game and
// the floating texts.
#pragma once

#include "display/game.h"

namespace mx {

void UpdateGameScreen(Game& g);

}  // namespace mx
