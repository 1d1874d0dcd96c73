// The mouse handlers: they only record the input in the world for the next frame.
#pragma once

#include "core/world.h"
#include "platform/input_event.h"

namespace mx {

// The screen the pointer moves on; a move is clamped to it when delivered.
constexpr int kPointerWidth = 800;
constexpr int kPointerHeight = 600;

void DXDraw1MouseDown(World& g, MouseButton button, bool ctrl);
void DXDraw1MouseUp(World& g, MouseButton button);
void DXDraw1MouseMove(World& g, int x, int y);
void DXDraw1Click(World& g);

// Hands an event to the mouse handlers.
void DeliverInputEvent(World& g, const InputEvent& event);

}  // namespace mx
