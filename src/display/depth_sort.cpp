#include "display/depth_sort.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mx {

namespace {

// A depth and a place in one number: the smaller number is the smaller depth, and of equal
// depths the place further left, which is the first smallest the selection sort's scan keeps.
// Comparing one integer keeps the tree free of hard-to-predict jumps.
constexpr int kPlaceBits = 11;
static_assert(kMaxSorted < (1 << kPlaceBits));
constexpr int32_t kDone = INT32_MAX;  // a place already settled

int32_t Entry(int16_t depth, int place) {
  return (int32_t(depth) + 32768) << kPlaceBits | place;
}

// A tournament over places 1..count: every inner node holds the smaller of its two children.
struct Tournament {
  int leaves = 1;
  std::array<int32_t, 2 * kMaxSorted> node;

  void Build(const int16_t* key, int count) {
    while (leaves < count) leaves *= 2;
    for (int i = 0; i < leaves; ++i)
      node[leaves + i] = i < count ? Entry(key[i + 1], i + 1) : kDone;
    // leaves <= kMaxSorted, so every child index stays below 2 * kMaxSorted.
    // cppcheck-suppress containerOutOfBounds
    for (int n = leaves - 1; n >= 1; --n) node[n] = std::min(node[2 * n], node[2 * n + 1]);
  }

  void Set(int place, int32_t entry) {
    int n = leaves + place - 1;
    node[n] = entry;
    // cppcheck-suppress containerOutOfBounds
    for (n /= 2; n >= 1; n /= 2) node[n] = std::min(node[2 * n], node[2 * n + 1]);
  }

  int Winner() const { return node[1] & ((1 << kPlaceBits) - 1); }
};

}  // namespace

void SortByDepth(int16_t* slot, int16_t* key, int count) {
  if (count <= 1) return;
  Tournament t;
  t.Build(key, count);
  for (int j = 1; j <= count; ++j) {
    const int smallest = t.Winner();
    std::swap(slot[j], slot[smallest]);
    std::swap(key[j], key[smallest]);
    if (smallest != j) t.Set(smallest, Entry(key[smallest], smallest));
    t.Set(j, kDone);
  }
}

}  // namespace mx
