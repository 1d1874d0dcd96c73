// The thirteen bitmap files read at the loading tick.
#pragma once

#include <string>

#include "display/game.h"

namespace mx {

// Loads all thirteen in their fixed order and sets their transparent colours. On failure returns
// false with a one-line message naming the file and what is wrong.
bool LoadAssets(Assets& assets, const std::string& resource_dir, std::string& error);

}  // namespace mx
