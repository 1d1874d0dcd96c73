// The game screen's frame: panel texts, the play steps of a running game, the end of a game and
// the floating texts.
#pragma once

#include "core/frame_out.h"

namespace mx {

void UpdateGameScreen(World& g, FrameOut& out);

}  // namespace mx
