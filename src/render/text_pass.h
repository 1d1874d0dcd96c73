// The text pass: paints the frame's glyph cells in their font kinds.
#pragma once

#include "core/assets.h"
#include "core/text_layer.h"

namespace mx {

// Draws every filled cell onto `target`, or through a canvas (DirectCanvas,
// DrawList).
template <class Canvas>
void PaintTextLayer(const FrameOut& out, const Assets& assets, Canvas& canvas);
void DrawTextLayer(const FrameOut& out, const Assets& assets, Surface& target);

}  // namespace mx
