// The per-frame walk over all objects: button states and actions, explosion frames, and every
// object's picture rectangle.
#pragma once

#include "core/frame_out.h"

namespace mx {

struct SourceEdges {
  int16_t left, right, top, bottom;
};

// Where an object's picture lies within its bitmap.
SourceEdges SourceRect(int16_t group, int16_t index, int16_t state, int16_t variant);

// The per-frame walk over the table. It stops at each pressed button and hands back its slot
// number (the button's action code), so whoever runs the frame carries out the action and any
// effect it asks for at that very moment; the next call goes on over whatever board the action
// left. A slot the table holds is reached once per walk.
class ObjectWalk {
 public:
  // Walks on; returns the slot of a button just pressed, or 0 once the last slot is done.
  int Next(World& g, FrameOut& out);

 private:
  int slot_ = 0;
  bool pressed_ = false;  // slot_ is a pressed button whose action has just run
};

// A whole walk in which pressed buttons only change their pictures.
void StepObjects(World& g, FrameOut& out);

}  // namespace mx
