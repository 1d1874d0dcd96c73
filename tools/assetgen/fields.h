// The field rims of 28 x 26 one below the other (28 x 208): rows 1..6 the six field colours,
// row 7 the highlighted look, row 8 the plain top field. The middle is left open (black) so
// that a stone lying under the rim shows through.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

inline constexpr int kFieldRows = 8;

Canvas DrawFields();

}  // namespace mx::assetgen
