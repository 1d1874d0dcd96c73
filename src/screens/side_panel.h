#pragma once

#include "display/game.h"

namespace mx {

// The frame's fixed texts: button labels, game-type menu, winners table, exit question, title.
void DrawSidePanel(Game& g);

}  // namespace mx
