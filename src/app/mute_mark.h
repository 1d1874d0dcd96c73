// The sound switch made visible: while the sound is off, a mark over the SOUND button, drawn by
// the window over the shown picture (never into the game's picture, so screenshots and dumps
// stay the game's own).
#pragma once

#include <optional>

#include "core/world.h"
#include "platform/display_config.h"

namespace mx {

// The SOUND button's place while the sound is off and the button is shown; nullopt otherwise.
std::optional<PictureRect> MuteMarkOf(const World& g);

}  // namespace mx
