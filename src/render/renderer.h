// Paints the frame: lit floor, objects in ascending depth, a veil over the board on the help,
// info and entry screens, text. Reads the world and the frame,
// changes neither; the tiles' light levels are worked out beforehand (LightFloor).
#pragma once

#include "core/assets.h"
#include "core/frame_out.h"
#include "render/draw_list.h"

namespace mx {

void DrawFloor(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// The floor pass's copies, kept in `draws` instead (the benchmarks replay them).
void RecordFloor(const World& g, const FrameOut& out, const Assets& assets, DrawList& draws);
void DrawObjects(const World& g, const Assets& assets, Surface& target);
void RenderFrame(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// The black screen with the floor on it, written over whatever `target` holds: the pixels a
// black fill and the floor pass give, each written once.
void PaintFloorOnBlack(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// The whole picture of a frame over whatever `target` holds: PaintFloorOnBlack, then the rest.
void RenderWholeFrame(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// RenderFrame without the floor pass: for a target that holds the floor already (FloorLayer).
void RenderOverFloor(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// The draws RenderOverFloor makes, kept in `draws` (begun for the screen's size) instead.
void RecordOverFloor(const World& g, const FrameOut& out, const Assets& assets, DrawList& draws);

}  // namespace mx
