// Paints the frame: lit floor, objects in ascending depth, text. Changes nothing but the tiles'
// light levels, which exist only to be drawn.
#pragma once

#include "display/game.h"

namespace mx {

void DrawFloor(Game& g, Surface& target);
void DrawObjects(const Game& g, Surface& target);
void RenderFrame(Game& g, Surface& target);

}  // namespace mx
