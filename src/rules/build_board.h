// Making a new board: frame objects, storage cells, the layout of the game type, neighbours, top
// fields, and a fresh game state.
#pragma once

#include "display/game.h"

namespace mx {

void PlaceFrameObjects(Game& g);
void PlaceStorageCell(Game& g, int x, int y, int colour);
void PlaceField(Game& g, int x, int y, int colour);
void BuildBoard(Game& g);

}  // namespace mx
