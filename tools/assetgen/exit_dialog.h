// The exit question's panel inside the frame picture: x 240..560, y 190..410, shown where it
// lies, with its text screen and the sockets of JA at (323, 348) and NEIN at (481, 348).
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

bool InExitDialog(int x, int y);
void PaintExitDialog(Canvas& c);

}  // namespace mx::assetgen
