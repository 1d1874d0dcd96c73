// Where the floor's tiles lie: on the screen's 20-pixel grid (offset by 10), one tile a cell,
// as the floor build lays them.
#pragma once

#include <array>
#include <cstdint>

#include "core/assets.h"
#include "core/frame_out.h"

namespace mx {

constexpr int kTileSize = 20;

// Which tile covers each 20 x 20 cell of the screen, row by row; 0 for none.
struct TileGrid {
  static constexpr int kColumns = 40, kRows = 30;
  std::array<int16_t, kColumns * kRows> tile{};

  // The cell's top-left corner on the screen.
  static int Left(int cx) { return 10 + cx * kTileSize; }
  static int Top(int cy) { return 10 + cy * kTileSize; }
};

int TilesDrawn(const World& g);

// False unless every drawn tile lies on a cell of the grid and no two share one; then tiles
// never overlap and any order paints the same.
bool PlaceOnGrid(const World& g, TileGrid& grid);

// Tile n's cell of the tile picture at its light level.
inline Rect TileCell(const World& g, const FrameOut& out, int n) {
  const int light = out.TileLight[n], kind = g.FloorTiles[n].Kind;
  return {light * kTileSize, kind * kTileSize, light * kTileSize + kTileSize,
          kind * kTileSize + kTileSize};
}

// Copies tile n's cell of the tile picture, at its light level, to its place: onto a surface,
// or through a canvas (DirectCanvas, DrawList).
void DrawTile(const World& g, const FrameOut& out, const Assets& assets, Surface& target, int n);
template <class Canvas>
void PaintTile(const World& g, const FrameOut& out, const Assets& assets, Canvas& canvas, int n);

}  // namespace mx
