// Making a new board: frame objects, storage cells, the layout of the game type, neighbours, top
// fields, and a fresh game state.
#pragma once

#include "core/frame_out.h"

namespace mx {

void PlaceFrameObjects(World& g);
void PlaceStorageCell(World& g, int x, int y, int colour);
void PlaceField(World& g, int x, int y, int colour);
void BuildBoard(World& g);

}  // namespace mx
