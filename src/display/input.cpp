#include "display/input.h"

namespace mx {

void DXDraw1MouseDown(Game& g, MouseButton button, bool ctrl) {
  // Ctrl with the left button is the sound switch; such a press is not a button press.
  if (ctrl) {
    if (button == MouseButton::Left) g.SoundOn = !g.SoundOn;
    return;
  }
  if (button == MouseButton::Left) g.LeftDown = true;
  if (button == MouseButton::Right) g.RightDown = true;
}

void DXDraw1MouseUp(Game& g, MouseButton button) {
  if (button == MouseButton::Left) g.LeftDown = false;
  if (button == MouseButton::Right) g.RightDown = false;
}

void DXDraw1MouseMove(Game& g, int x, int y) {
  g.MouseX = x;
  g.MouseY = y;
}

void DXDraw1Click(Game& g) {
  g.Clicked = true;
}

}  // namespace mx
