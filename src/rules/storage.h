// The stone storage: stone objects, the countdown that refills the rows, the shrinking start
// value with its refill bonus, and the storage's own numbers on screen.
#pragma once

#include "core/frame_out.h"

namespace mx {

// Creates a stone in the next free transient slot; 0 (and nothing created) when none is free.
int SpawnStone(World& g, int x, int y, int colour);

// Counts the active row down, refills it at 0 and chooses the next row; ends the game when no
// empty row is left.
void StepCountdown(World& g, FrameOut& out);

// Every 201 frames the start value shrinks by one; every tenth step pays a refill bonus.
void StepShrink(World& g, FrameOut& out);

// "STEINELAGER" and the number under every row.
void DrawStorage(World& g, FrameOut& out);

}  // namespace mx
