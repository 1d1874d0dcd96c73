// Short messages that rise from where something happened and fade after 50 frames.
#pragma once

#include <string_view>

#include "core/frame_out.h"

namespace mx {

// Takes the lowest free slot of 1..49; when all are busy, slot 50 is overwritten.
void AddFloatingText(World& g, int x, int y, int font_kind, std::string_view text);

// Moves every live text up (slowing down as it ages) and draws it.
void StepFloatingTexts(World& g, FrameOut& out);

}  // namespace mx
