// The black screen with the lit floor on it, kept from one frame to the next. Most
// frames change the light of few tiles, so a frame draws again only the grid cells whose tile
// or light level changed: the very pixels a black fill and every tile's copy would leave.
#pragma once

#include <array>
#include <cstdint>

#include "render/draw_list.h"
#include "render/floor_grid.h"

namespace mx {

class FloorLayer {
 public:
  // Forgets what the layer holds: the next frame draws every tile again.
  void Forget() { valid_ = false; }

  // Brings the layer up to this frame's tiles and lights (LightFloor has run) for a screen of
  // this size, noting what changed.
  void Update(const World& g, const FrameOut& out, const Assets& assets, int width, int height);

  const Surface& picture() const { return layer_; }
  // Whether the last Update may have changed any pixel of the layer, or those of grid cell c
  // (TileGrid's order). Pixels outside the grid change only when everything does.
  bool AllChanged() const { return all_changed_; }
  bool CellChanged(size_t c) const { return changed_[c]; }

 private:
  static constexpr int64_t kNoTile = -1;
  void Restart(const Assets& assets, int width, int height);
  void UpdateCells(const World& g, const FrameOut& out, const Assets& assets, const TileGrid& grid);

  Surface layer_;
  DrawList off_grid_;  // the floor's copies when its tiles are off the grid
  bool valid_ = false;
  bool all_changed_ = true;
  const uint16_t* floor_pixels_ = nullptr;  // the tile picture the layer was drawn from
  // What each grid cell shows: the tile's pattern and light level, or kNoTile.
  std::array<int64_t, TileGrid::kColumns * TileGrid::kRows> shown_{};
  std::array<bool, TileGrid::kColumns * TileGrid::kRows> changed_{};
};

}  // namespace mx
