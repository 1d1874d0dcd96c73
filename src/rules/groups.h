// Groups of three or more resting stones of one colour: finding them, exploding them, scoring.
#pragma once

#include "core/frame_out.h"

namespace mx {

// Puts an explosion picture at (x, y), starts the shake and raises the explosion cue. Returns the
// slot, or 0 when no transient slot is free (then only the picture is missing).
int SpawnExplosion(World& g, FrameOut& out, int x, int y, int colour);

// Counts this frame's groups into GroupCount, marks their stones, and explodes the marked stones
// for GroupCount points each (twice that on a field of the stone's own colour).
void StepGroups(World& g, FrameOut& out);

}  // namespace mx
