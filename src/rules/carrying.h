#pragma once

#include "display/game.h"

namespace mx {

// The carried stack follows the pointer; storage cells light up under it.
void UpdateCarriedStones(Game& g);

// The left button held over a full storage row takes its stones, or swaps them with the stack.
void StepStorageRows(Game& g);

}  // namespace mx
