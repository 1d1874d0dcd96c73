// The game state as JSON, under the names the game uses: the whole of it for --dump, a few
// figures per tick for --trace.
#pragma once

#include <nlohmann/json.hpp>

#include "core/frame_out.h"

namespace mx {

nlohmann::json DumpState(const World& g, const FrameOut& f);

// `frame` is the FrameCount the tick ran with.
nlohmann::json TraceLine(const World& g, const FrameOut& f, int frame);

}  // namespace mx
