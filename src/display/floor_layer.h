// The cleared back buffer with the lit floor on it, kept from one frame to the next. Most
// frames change the light of few tiles, so a frame draws again only the grid cells whose tile
// or light level changed and then copies the layer whole onto the back buffer: the very pixels
// a black fill and every tile's copy would leave.
#pragma once

#include <array>
#include <cstdint>

#include "display/floor_grid.h"

namespace mx {

class FloorLayer {
 public:
  // Forgets what the layer holds: the next frame draws every tile again.
  void Forget() { valid_ = false; }

  // Brings the layer up to this frame's tiles and lights (LightFloor has run) and copies it
  // onto `target`, which it covers whole.
  void PaintOnto(const World& g, const FrameOut& out, const Assets& assets, Surface& target);

 private:
  static constexpr int64_t kNoTile = -1;
  void Restart(const Assets& assets, int width, int height);
  void Update(const World& g, const FrameOut& out, const Assets& assets, const TileGrid& grid);

  Surface layer_;
  bool valid_ = false;
  const uint16_t* floor_pixels_ = nullptr;  // the tile picture the layer was drawn from
  // What each grid cell shows: the tile's pattern and light level, or kNoTile.
  std::array<int64_t, TileGrid::kColumns * TileGrid::kRows> shown_{};
};

}  // namespace mx
