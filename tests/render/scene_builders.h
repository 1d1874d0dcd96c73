// Scenes set up by hand: objects as the object step would have left them, floor pictures whose
// pixels tell which cell they came from.
#pragma once

#include <cstdint>

#include "core/world.h"
#include "platform/surface.h"

namespace mx::testing {

// An object whose picture and sizes are set as the object step would have left them.
inline void Place(World& g, int s, int group, int index, int x, int y, int depth, Rect src) {
  ObjectTable& o = g.Objects;
  o.InUse[s] = 1;
  o.BitmapGroup[s] = int16_t(group);
  o.BitmapIndex[s] = int16_t(index);
  o.PosX[s] = int16_t(x);
  o.PosY[s] = int16_t(y);
  o.Depth[s] = int16_t(depth);
  o.SrcLeft[s] = int16_t(src.left);
  o.SrcTop[s] = int16_t(src.top);
  o.SrcRight[s] = int16_t(src.right);
  o.SrcBottom[s] = int16_t(src.bottom);
  o.Width[s] = int16_t(src.right - src.left);
  o.Height[s] = int16_t(src.bottom - src.top);
  o.HalfWidth[s] = int16_t(o.Width[s] / 2);
  o.HalfHeight[s] = int16_t(o.Height[s] / 2);
}

// The floor bitmap's cell (light, kind) is filled with 1 + light + 32 * kind.
inline Surface FloorCells() {
  Surface floor(640, 280);
  for (int y = 0; y < floor.height(); ++y) {
    for (int x = 0; x < floor.width(); ++x) floor.row(y)[x] = uint16_t(1 + x / 20 + 32 * (y / 20));
  }
  return floor;
}

}  // namespace mx::testing
