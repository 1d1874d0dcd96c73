// The two fixed text screens: help (ScreenState 2) and info (ScreenState 3). The game stands
// still beneath them.
#pragma once

#include "core/frame_out.h"

namespace mx {

void HelpScreen(World& g, FrameOut& out);
void InfoScreen(World& g, FrameOut& out);

}  // namespace mx
