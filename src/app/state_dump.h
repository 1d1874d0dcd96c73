// The game state as JSON, under the names the game uses: the whole of it for --dump, a few
// figures per tick for --trace.
#pragma once

#include <nlohmann/json.hpp>

#include "display/game.h"

namespace mx {

nlohmann::json DumpState(const Game& g);

// `frame` is the FrameCount the tick ran with.
nlohmann::json TraceLine(const Game& g, int frame);

}  // namespace mx
