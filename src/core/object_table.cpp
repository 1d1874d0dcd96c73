#include "core/object_table.h"

namespace mx {

void PlaceObject(ObjectTable& o, int slot, const NewObject& what) {
  o.InUse[slot] = 1;
  o.BitmapGroup[slot] = what.group;
  o.BitmapIndex[slot] = what.index;
  o.Variant[slot] = what.variant;
  o.PosX[slot] = what.x;
  o.PosY[slot] = what.y;
  o.Depth[slot] = what.depth;
  o.State[slot] = what.state;
}

void ResetSlot(World& g, int slot) {
  ObjectTable& o = g.Objects;
  o.InUse[slot] = 0;
  o.Variant[slot] = 1;
  o.PosX[slot] = 0;
  o.PosY[slot] = 0;
  o.State[slot] = 0;
  o.HeldStone[slot] = 0;
  o.Tag[slot] = 0;
  o.HeldColour[slot] = 0;
  o.Mark[slot] = 0;
  o.Neighbours[slot].fill(0);
}

void ResetAllSlots(World& g) {
  for (int s = 1; s <= kSlotCount; ++s) ResetSlot(g, s);
}

int FindTransientSlot(World& g) {
  // The cursor never goes below the board's last slot; if it reaches it, every transient slot of
  // this frame's remaining range is taken and nothing is handed out.
  while (g.SpawnCursor > g.BoardEnd + 1) {
    --g.SpawnCursor;
    if (g.SpawnCursor < kSlotCount && g.Objects.InUse[g.SpawnCursor] == 0) return g.SpawnCursor;
  }
  g.SpawnCursor = g.BoardEnd;
  return 0;
}

}  // namespace mx
