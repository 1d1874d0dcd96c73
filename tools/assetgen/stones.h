// The six stones of 27 x 25 one below the other (27 x 150): glossy balls, each colour with
// its own symbol, and each a grey of its own, so that none depends on seeing colour.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

// How much larger than its own size a symbol is drawn on a stone: at least 14 pixels across.
inline constexpr float kStoneSymbolScale = 1.45f;

Canvas DrawStones();

}  // namespace mx::assetgen
