// The frame's fixed texts, on every screen: button labels, game-type menu, winners table, exit
// question, title.
#pragma once

#include <cstdint>
#include <string>

#include "display/game.h"

namespace mx {

void DrawSidePanel(Game& g);

// Winners' points right-aligned to seven characters; empty from 10000000 on (not drawn).
std::string WinnerPointsText(int32_t points);

}  // namespace mx
