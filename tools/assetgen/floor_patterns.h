// The thirteen floor patterns at full light. Each is a 20 x 20 tile that repeats seamlessly.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

inline constexpr int kFloorKinds = 13;
inline constexpr int kTileSize = 20;

// Colour of pixel (x, y), 0..19 each, of pattern `kind` (1..13) at full light.
Colour FloorPattern(int kind, int x, int y);

}  // namespace mx::assetgen
