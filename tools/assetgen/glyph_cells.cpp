#include "assetgen/glyph_cells.h"

#include <string_view>

#include "core/glyph_order.h"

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
  static const SmallCells cells = CellsFrom<kSmallGlyphCount + 1>(kSmallGlyphOrder);
  return cells;
}

const LargeCells& LargeFontCells() {
  static const LargeCells cells = [] {
    LargeCells drawn = CellsFrom<kLargeGlyphCount + 1>(kLargeGlyphOrder);
    // Cells 74, 76 and 78 have no character in the map; they hold s, u and w all the same.
    drawn[74] = 's';
    drawn[76] = 'u';
    drawn[78] = 'w';
    return drawn;
  }();
  return cells;
}

}  // namespace mx::assetgen
