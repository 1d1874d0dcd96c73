#pragma once

#include "core/frame_out.h"

namespace mx {

// The carried stack follows the pointer; storage cells light up under it.
void UpdateCarriedStones(World& g);

// The left button held over a full storage row takes its stones, or swaps them with the stack:
// once per press, again only after a release or after the pointer has left the row.
void StepStorageRows(World& g);

}  // namespace mx
