// Stones on the board: sliding down their column, and dropping the carried stack onto a top field.
#pragma once

#include "core/frame_out.h"

namespace mx {

// One pass over the board fields: every stone moves at most one field down per visit; a stone
// that cannot move rests and shows its colour in HeldColour for the group step.
void StepSlide(World& g, FrameOut& out);

// How many stones of a stack dropped onto the top field `top` now would land: the lowest ones land,
// the others vanish. 0 refuses the drop: the top field is taken, or the stone on the second field
// still slides into an empty third.
int StonesThatFit(const ObjectTable& o, int top);

// Hover pictures of the top fields, and the drop of the carried stack while the left button is
// held over one.
void StepDrop(World& g, FrameOut& out);

}  // namespace mx
