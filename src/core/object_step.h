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

// Told of a pressed button, with its slot number as action code, at the moment the walk reaches
// it. The frame driver gives one that runs the button's action and any effect it asks for there
// and then, so the walk goes on over whatever board the action left.
class ButtonHandler {
 public:
  virtual void Pressed(World& g, FrameOut& out, int code) = 0;

 protected:
  ~ButtonHandler() = default;
};

// on_pressed may be null: then buttons only change their pictures.
void StepObjects(World& g, FrameOut& out, ButtonHandler* on_pressed);

}  // namespace mx
