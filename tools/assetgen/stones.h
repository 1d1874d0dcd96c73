// The six stones of 27 x 25 one below the other (27 x 150): glossy balls, each colour with
// its own raised symbol.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

Canvas DrawStones();

}  // namespace mx::assetgen
