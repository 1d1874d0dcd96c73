// A made-up game screen put together from the generated pictures the way the game draws them
// (16-bit, colour-keyed copies), to judge how the pictures look together.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

struct MockOptions {
  int floor_kind = 1;
  bool dialog = false;
  bool game_over = false;
};

Canvas DrawMockScreen(const MockOptions& options);

}  // namespace mx::assetgen
