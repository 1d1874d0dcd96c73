// The field rims of 28 x 26 one below the other (28 x 208): rows 1..6 the six field colours,
// row 7 the highlighted look, row 8 the plain top field. The middle is left open (black) so
// that a stone lying under the rim shows through. A coloured rim carries its colour's symbol in
// its left and right corners, so that a field reads without its colour; the marks stay on the
// rim and never cover a stone.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

inline constexpr int kFieldRows = 8;
// The corner marks: their scale and their middles within the cell.
inline constexpr float kFieldMarkScale = 0.62f;
inline constexpr float kFieldMarkX[2] = {4.6f, 23.4f};
inline constexpr float kFieldMarkY = 13.0f;

Canvas DrawFields();

}  // namespace mx::assetgen
