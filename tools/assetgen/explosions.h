// The explosions (450 x 2100): one 75-pixel column per stone colour, one 75-pixel row per
// animation step 1..28. Steps 5..28 are what the game shows; 1..4 repeat step 5.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

Canvas DrawExplosions();

}  // namespace mx::assetgen
