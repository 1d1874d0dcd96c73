// One tick of the frame timer, in its fixed order.
#pragma once

#include <string>

#include "display/game.h"
#include "platform/platform.h"

namespace mx {

struct TickResult {
  bool ok = true;
  std::string error;  // set when loading the pictures failed
};

// One-time start-up of the loading tick.
void StartUp(Game& g);

TickResult RunTick(Game& g, Platform& platform);

}  // namespace mx
