// The 800 x 600 frame picture: the four frame pieces and the exit dialog, black where not shown.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

Canvas DrawFrame();

}  // namespace mx::assetgen
