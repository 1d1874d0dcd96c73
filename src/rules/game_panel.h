// The fixed texts of the game screen's panel: statistics, the secured place and the points.
#pragma once

#include "core/frame_out.h"

namespace mx {

struct BoardCounts {
  int cells;   // board fields and the 42 storage cells
  int stones;  // stones on the board, sliding ones included
};

BoardCounts CountBoard(const World& g);

void DrawStatistics(World& g, FrameOut& out, const BoardCounts& counts);

// The best place of the winners table that the points already beat, if any.
void DrawSecuredPlace(World& g, FrameOut& out);

// "PUNKTE" and the points right-aligned to seven characters.
void DrawPoints(World& g, FrameOut& out);

}  // namespace mx
