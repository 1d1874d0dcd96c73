// The word "PAUSE" laid over a paused picture, as blocks: the window and the page draw the same.
#pragma once

#include <vector>

#include "platform/viewport.h"

namespace mx {

// The blocks of the word, in blocks of 1/80 of the picture's width, centred on `view`.
std::vector<ViewRect> PauseBlocks(const ViewRect& view);

}  // namespace mx
