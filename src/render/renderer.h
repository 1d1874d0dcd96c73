// The passes that paint a frame: lit floor, objects in ascending depth, a veil over the board on
// the help, info and entry screens, text. They read the world and the frame and change neither;
// the tiles' light levels are worked out beforehand (LightFloor). The game paints through the
// Painter; the tests and benchmarks compare it with the whole frame painted plainly.
#pragma once

#include "core/assets.h"
#include "core/frame_out.h"
#include "render/draw_list.h"

namespace mx {

// The whole picture of a frame, over whatever `target` holds: black, the floor, the rest, each
// drawn straight onto it.
void RenderWholeFrame(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// The floor's copies, and the draws over the floor, kept in `draws` (begun for the screen's size)
// instead: what the Painter keeps and compares from frame to frame.
void RecordFloor(const World& g, const FrameOut& out, const Assets& assets, DrawList& draws);
void RecordOverFloor(const World& g, const FrameOut& out, const Assets& assets, DrawList& draws);

}  // namespace mx
