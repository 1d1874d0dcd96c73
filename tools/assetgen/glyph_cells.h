// Which character each glyph cell of a font bitmap shows: the game's glyph order, looked up by
// glyph number, for drawing the cells.
#pragma once

#include <array>

#include "core/glyph_order.h"

namespace mx::assetgen {

inline constexpr int kSmallGlyphCount = int(kSmallGlyphOrder.size());
inline constexpr int kLargeGlyphCount = int(kLargeGlyphOrder.size());

// Index = glyph number (from 1); 0 = the cell stays empty.
using SmallCells = std::array<unsigned char, kSmallGlyphCount + 1>;
using LargeCells = std::array<unsigned char, kLargeGlyphCount + 1>;

const SmallCells& SmallFontCells();
const LargeCells& LargeFontCells();

}  // namespace mx::assetgen
