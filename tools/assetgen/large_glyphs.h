// The letters of the large fonts as pen strokes on a grid 4 units wide and 6 units high
// (y downwards), so that one design serves the 15 and the 30 pixel fonts.
#pragma once

#include <vector>

#include "assetgen/shapes.h"

namespace mx::assetgen {

using Stroke = std::vector<Vec2>;  // a polyline; a single point is a dot

// The strokes of the character's glyph; empty for a character the large fonts do not draw.
std::vector<Stroke> LargeGlyphStrokes(unsigned char ch);

}  // namespace mx::assetgen
