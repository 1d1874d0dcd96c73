// The two cell shadows of 27 x 27 over magenta (27 x 54): state 1 an empty cell, state 2 a
// cell holding a stone. They are copied, not blended, so the shade is drawn in fine lines.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

Canvas DrawShadows();

}  // namespace mx::assetgen
