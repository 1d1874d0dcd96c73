// Which character each glyph cell of a font bitmap shows. The game's two character maps send
// a character to a glyph number; these tables are the other direction, for drawing the cells.
#pragma once

#include <array>

namespace mx::assetgen {

inline constexpr int kSmallGlyphCount = 60;
inline constexpr int kLargeGlyphCount = 80;

// Index = glyph number (from 1); 0 = the cell stays empty.
using SmallCells = std::array<unsigned char, kSmallGlyphCount + 1>;
using LargeCells = std::array<unsigned char, kLargeGlyphCount + 1>;

const SmallCells& SmallFontCells();
const LargeCells& LargeFontCells();

}  // namespace mx::assetgen
