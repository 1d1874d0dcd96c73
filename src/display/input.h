// The mouse handlers: they only record state for the next frame.
#pragma once

#include "display/game.h"

namespace mx {

enum class MouseButton { Left, Right, Middle };

void DXDraw1MouseDown(Game& g, MouseButton button, bool ctrl);
void DXDraw1MouseUp(Game& g, MouseButton button);
void DXDraw1MouseMove(Game& g, int x, int y);
void DXDraw1Click(Game& g);

}  // namespace mx
