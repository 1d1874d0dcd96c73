// The slot table's own operations: freeing a slot and finding one for a transient object.
#pragma once

#include "core/picture_groups.h"
#include "core/world.h"

namespace mx {

// A new object: its picture, where it stands, how deep it lies and its first state.
struct NewObject {
  int16_t group = 0, index = 1, variant = 1;
  int16_t x = 0, y = 0, depth = 0, state = 0;
};

// Puts a new object into `slot`; the fields NewObject does not name stay as they are.
void PlaceObject(ObjectTable& o, int slot, const NewObject& what);

// Frees a slot. Keeps BitmapGroup, BitmapIndex, Depth, the sizes and source edges; Variant
// becomes 1, everything else 0.
void ResetSlot(World& g, int slot);
void ResetAllSlots(World& g);

// Transient-slot search: walks SpawnCursor down to the next free slot above BoardEnd. Returns the
// slot, or 0 when every slot from BoardEnd + 1 to 899 is taken (the caller then creates nothing,
// so the board's own objects stay untouched).
int FindTransientSlot(World& g);

}  // namespace mx
