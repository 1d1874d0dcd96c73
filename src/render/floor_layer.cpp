/*
 * Keeps a painted floor between frames and repaints only cells whose tile kind or light level
 * changed. Update first restarts the layer if its size or tile picture no longer matches, then
 * goes cell by cell when the tiles fit the grid, or repaints everything when they don't.
 */
#include "render/floor_layer.h"

#include <algorithm>

#include "render/renderer.h"

namespace mx {

namespace {

int64_t CellKey(const World& g, const FrameOut& out, int n) {
  // Kind fills the upper half and light the lower, so a change in either changes the key. The
  // unsigned casts keep a negative light from spreading its sign into the kind.
  return int64_t(uint32_t(g.FloorTiles[n].Kind)) << 32 | uint32_t(out.TileLight[n]);
}

}  // namespace

void FloorLayer::Restart(const Assets& assets, int width, int height) {
  if (layer_.width() != width || layer_.height() != height) layer_ = Surface(width, height);
  layer_.Fill(kBlack565);
  // Matches the black fill: cells without a tile then compare equal and are skipped, so
  // all_changed_ has to report them as changed.
  shown_.fill(kNoTile);
  floor_pixels_ = assets.FloorBitmap.pixels().data();
  valid_ = true;
  all_changed_ = true;
}

void FloorLayer::UpdateCells(const World& g, const FrameOut& out, const Assets& assets,
                             const TileGrid& grid) {
  for (int cy = 0; cy < TileGrid::kRows; ++cy) {
    for (int cx = 0; cx < TileGrid::kColumns; ++cx) {
      const size_t c = size_t(cy) * TileGrid::kColumns + cx;
      const int n = grid.tile[c];
      const int64_t key = n > 0 ? CellKey(g, out, n) : kNoTile;
      changed_[c] = key != shown_[c];
      if (!changed_[c]) continue;
      shown_[c] = key;
      // Black first: a tile with holes, or one its copy refuses, leaves black there.
      const int left = TileGrid::Left(cx), top = TileGrid::Top(cy);
      // Column 39 starts at 790 and would end at 810, past the edge of a layer 800 wide.
      const int right = std::min(left + kTileSize, layer_.width());
      for (int y = top; y < std::min(top + kTileSize, layer_.height()); ++y) {
        if (left < right) std::fill(layer_.row(y) + left, layer_.row(y) + right, kBlack565);
      }
      if (n > 0) DrawTile(g, out, assets, layer_, n);
    }
  }
}

void FloorLayer::Update(const World& g, const FrameOut& out, const Assets& assets, int width,
                        int height) {
  // Cleared before the checks, because Restart may set it again for this frame.
  all_changed_ = false;
  if (!valid_ || layer_.width() != width || layer_.height() != height ||
      floor_pixels_ != assets.FloorBitmap.pixels().data()) {
    Restart(assets, width, height);
  }
  TileGrid grid;
  if (PlaceOnGrid(g, grid)) {
    UpdateCells(g, out, assets, grid);
  } else {
    // Tiles off the grid may overlap: the whole floor again, and again next frame.
    layer_.Fill(kBlack565);
    off_grid_.Begin(width, height);
    RecordFloor(g, out, assets, off_grid_);
    PlayAll(off_grid_, layer_);
    // shown_ no longer describes the layer after this, so the next Update must restart before
    // comparing cells.
    valid_ = false;
    all_changed_ = true;
  }
}

}  // namespace mx
