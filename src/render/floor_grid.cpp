/*
 * Checks whether the drawn tiles fit the grid and notes which tile covers each cell. Tile painting
 * is written once as a template, for drawing directly or for recording.
 */
#include "render/floor_grid.h"

#include "render/draw_list.h"

namespace mx {

int TilesDrawn(const World& g) {
  return g.FloorTilesDrawn < kMaxFloorTiles ? g.FloorTilesDrawn : kMaxFloorTiles;
}

bool PlaceOnGrid(const World& g, TileGrid& grid) {
  const int drawn = TilesDrawn(g);
  for (int n = 1; n <= drawn; ++n) {
    const FloorTile& t = g.FloorTiles[n];
    const int cx = (t.X - 10) / kTileSize, cy = (t.Y - 10) / kTileSize;
    // Division rounds towards zero, so X 0 would pass for column 0 without the test below 10. X 50
    // gives column 2; X 55 leaves remainder 5 and is refused.
    if (t.X < 10 || t.Y < 10 || (t.X - 10) % kTileSize != 0 || (t.Y - 10) % kTileSize != 0 ||
        cx >= TileGrid::kColumns || cy >= TileGrid::kRows) {
      return false;
    }
    int16_t& cell = grid.tile[size_t(cy) * TileGrid::kColumns + cx];
    // Relies on a grid that arrives all zero; after a false return it is only partly filled.
    if (cell != 0) return false;
    cell = int16_t(n);
  }
  return true;
}

template <class Canvas>
void PaintTile(const World& g, const FrameOut& out, const Assets& assets, Canvas& canvas, int n) {
  const FloorTile& tile = g.FloorTiles[n];
  canvas.Copy(tile.X, tile.Y, assets.FloorBitmap, TileCell(g, out, n));
}

// The template's body is visible only in this file, so each canvas type needs its instantiation
// here.
template void PaintTile(const World&, const FrameOut&, const Assets&, DirectCanvas&, int);
template void PaintTile(const World&, const FrameOut&, const Assets&, DrawList&, int);

void DrawTile(const World& g, const FrameOut& out, const Assets& assets, Surface& target, int n) {
  DirectCanvas canvas(target);
  PaintTile(g, out, assets, canvas, n);
}

}  // namespace mx
