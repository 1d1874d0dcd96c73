// The per-frame walk over all objects: button states and actions, explosion frames, and every
// object's picture rectangle.
#pragma once

#include "display/game.h"

namespace mx {

struct SourceEdges {
  int16_t left, right, top, bottom;
};

// Where an object's picture lies within its bitmap.
SourceEdges SourceRect(int16_t group, int16_t index, int16_t state, int16_t variant);

// Called for a pressed button with its slot number as action code.
using ButtonHandler = void (*)(Game& g, int code);

void StepObjects(Game& g, ButtonHandler on_pressed);

}  // namespace mx
