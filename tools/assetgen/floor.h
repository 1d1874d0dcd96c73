// The floor tiles: 13 patterns (rows) at 31 light levels (columns), 20 x 20 each, 640 x 280.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

Canvas DrawFloorTiles();

}  // namespace mx::assetgen
