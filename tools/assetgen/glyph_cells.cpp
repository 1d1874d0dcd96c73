#include "assetgen/glyph_cells.h"

#include <string_view>

namespace mx::assetgen {

namespace {

template <size_t N>
std::array<unsigned char, N> CellsFrom(std::string_view in_order) {
  std::array<unsigned char, N> cells{};
  for (size_t i = 0; i < in_order.size() && i + 1 < N; ++i)
    cells[i + 1] = static_cast<unsigned char>(in_order[i]);
  return cells;
}

}  // namespace

const SmallCells& SmallFontCells() {
  static const SmallCells cells = CellsFrom<kSmallGlyphCount + 1>(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
      "\xC4\xD6\xDC"
      ".,;:-_!?"
      "1234567890"
      "+/\\[]=*"
      " <>bcd");
  return cells;
}

const LargeCells& LargeFontCells() {
  // Cells 74, 76 and 78 have no character in the map; they hold s, u and w all the same.
  static const LargeCells cells = CellsFrom<kLargeGlyphCount + 1>(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
      "0123456789"
      "\xC4\xD6\xDC"
      "?!.:;=*&\\/"
      "\x80"
      "-_()<>"
      "bcdefghijklmnopqrstuvw"
      "@,");
  return cells;
}

}  // namespace mx::assetgen
