// The frame's fixed texts, on every screen: button labels, game-type menu, winners table, exit
// question, title.
#pragma once

#include <cstdint>
#include <string>

#include "core/frame_out.h"
#include "core/screen_point.h"
#include "screens/effects.h"

namespace mx {

// Button labels and the game-type menu. A click that chooses another game type asks for a new
// board, which must come before the rest of the panel is drawn.
Effects DrawLabelsAndMenu(World& g, FrameOut& out);

// Winners table, exit question and title.
void DrawWinnersAndTitle(const World& g, FrameOut& out);

// The middle of game type 1..8's menu line: a click there chooses it.
ScreenPoint MenuLinePoint(int game_type);

// Winners' points right-aligned to seven characters; empty from 10000000 on (not drawn).
std::string WinnerPointsText(int32_t points);

}  // namespace mx
