// Paints the frame: lit floor, objects in ascending depth, a veil over the board on the help,
// info and entry screens, text. Reads the world and the frame,
// changes neither; the tiles' light levels are worked out beforehand (LightFloor).
#pragma once

#include "display/assets.h"
#include "display/frame_out.h"

namespace mx {

void DrawFloor(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
// Fills with black every pixel the floor pass will not paint whole: the back buffer's clear,
// without writing twice what the opaque tiles cover anyway. Needs this frame's tile lights.
void ClearAroundFloor(const World& g, const FrameOut& out, const Assets& assets, Surface& target);
void DrawObjects(const World& g, const Assets& assets, Surface& target);
void RenderFrame(const World& g, const FrameOut& out, const Assets& assets, Surface& target);

}  // namespace mx
