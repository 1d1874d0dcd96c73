#include "core/input.h"

#include <algorithm>

namespace mx {

void DXDraw1MouseDown(World& g, MouseButton button, bool ctrl) {
  // Ctrl with the left button is the sound switch; such a press is not a button press.
  if (ctrl) {
    if (button == MouseButton::Left) g.SoundOn = !g.SoundOn;
    return;
  }
  if (button == MouseButton::Left) g.LeftDown = true;
  if (button == MouseButton::Right) g.RightDown = true;
}

void DXDraw1MouseUp(World& g, MouseButton button) {
  if (button == MouseButton::Left) g.LeftDown = false;
  if (button == MouseButton::Right) g.RightDown = false;
}

// The screen is all the rules ever see, so no arithmetic on a coordinate can overflow, whatever
// a script or a window system delivers.
void DXDraw1MouseMove(World& g, int x, int y) {
  g.MouseX = std::clamp(x, 0, kPointerWidth - 1);
  g.MouseY = std::clamp(y, 0, kPointerHeight - 1);
}

void DXDraw1Click(World& g) {
  g.Clicked = true;
}

void DeliverInputEvent(World& g, const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Move:
      DXDraw1MouseMove(g, event.x, event.y);
      break;
    case InputEvent::Kind::Down:
      DXDraw1MouseDown(g, event.button, event.ctrl);
      break;
    case InputEvent::Kind::Up:
      DXDraw1MouseUp(g, event.button);
      break;
    case InputEvent::Kind::Click:
      DXDraw1Click(g);
      break;
    case InputEvent::Kind::Escape:
      g.EscapePressed = true;
      break;
    case InputEvent::Kind::Key:
      // A tick takes a few keys at most; a flood of them waits for nobody.
      if (IsTypedKey(event.key) && g.TypedKeys.size() < kMaxTypedKeys) g.TypedKeys += event.key;
      break;
  }
}

}  // namespace mx
