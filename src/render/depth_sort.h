// Orders the drawn objects by depth exactly as a selection sort with exchanges would: equal
// depths come out in the order those exchanges leave them, which is part of how a scene looks.
#pragma once

#include <cstdint>

namespace mx {

// Sorts slot[1..count] and key[1..count] together, ascending by key; count <= kMaxSorted.
// With few distinct depths each depth's exchanges come from one scan of the places left
// (O(n) a depth); otherwise a tournament tree finds each step's first smallest key in
// O(log n), so the whole sort is O(n log n). Either makes the very exchanges the selection
// sort makes.
constexpr int kMaxSorted = 1024;
void SortByDepth(int16_t* slot, int16_t* key, int count);

}  // namespace mx
