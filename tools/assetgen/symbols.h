// The symbol each colour carries, so that stones stay apart without telling colours apart:
// 1 ring, 2 triangle, 3 square, 4 diamond, 5 star, 6 cross. At scale 1 each is about 10 pixels
// across its longer side.
#pragma once

#include "assetgen/shapes.h"

namespace mx::assetgen {

// Signed distance in pixels from p to the symbol of `colour` centred on `centre`.
float SymbolDistance(int colour, Vec2 p, Vec2 centre, float scale = 1.0f);

}  // namespace mx::assetgen
