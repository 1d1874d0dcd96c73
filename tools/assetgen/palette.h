// The six stone and field colours, shared so that a stone matches the field of its colour.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

inline constexpr int kColourCount = 6;

// Base colour of colour number 1..6.
Colour StoneColour(int colour);

}  // namespace mx::assetgen
