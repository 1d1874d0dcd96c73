// One picture showing all thirteen bitmaps, enlarged where small, with the stones also seen
// in grey and as a red-green blind eye sees them.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

Canvas DrawContactSheet();

// How the stones look without colour, and without telling red from green.
Colour Greyscale(Colour c);
Colour Deuteranope(Colour c);

}  // namespace mx::assetgen
