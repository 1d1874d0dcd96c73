/*
 * Scans a small letter bitmap row by row and returns one square per '#', sized and centred to suit
 * the given view.
 */
#include "platform/pause_sign.h"

#include <algorithm>
#include <string_view>

namespace mx {

namespace {

// "PAUSE" in blocks of 5 x 7 cells, one string per row.
constexpr std::string_view kPauseGlyphs[7] = {
    "####   ###  #   #  ###  #####",  //
    "#   # #   # #   # #   # #    ",  //
    "#   # #   # #   # #     #    ",  //
    "####  ##### #   #  ###  #### ",  //
    "#     #   # #   #     # #    ",  //
    "#     #   # #   # #   # #    ",  //
    "#     #   #  ###   ###  #####",  //
};

}  // namespace

std::vector<ViewRect> PauseBlocks(const ViewRect& view) {
  // Whole pixels only: a view 800 wide gives cells of 10, and one under 80 wide still gets 1, not
  // 0.
  const int cell = std::max(1, view.w / 80);
  const int columns = int(kPauseGlyphs[0].size());
  // At 800 wide the 29 columns take 290 pixels, leaving 255 on the left.
  const int left = view.x + (view.w - columns * cell) / 2;
  const int top = view.y + (view.h - 7 * cell) / 2;
  std::vector<ViewRect> blocks;
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < columns; ++col) {
      if (kPauseGlyphs[row][col] == '#')
        blocks.push_back({left + col * cell, top + row * cell, cell, cell});
    }
  }
  return blocks;
}

}  // namespace mx
