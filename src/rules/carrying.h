#pragma once

#include "display/game.h"

namespace mx {

// The carried stack follows the pointer; storage cells light up under it.
void UpdateCarriedStones(Game& g);

}  // namespace mx
