// Stones on the board: sliding down their column, and dropping the carried stack onto a top field.
#pragma once

#include "display/frame_out.h"

namespace mx {

// One pass over the board fields: every stone moves at most one field down per visit; a stone
// that cannot move rests and shows its colour in HeldColour for the group step.
void StepSlide(World& g, FrameOut& out);

// Hover pictures of the top fields, and the drop of the carried stack while the left button is
// held over one.
void StepDrop(World& g, FrameOut& out);

}  // namespace mx
