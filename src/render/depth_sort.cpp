#include "render/depth_sort.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// Few depths at a time (the game draws at a handful). While the smallest depth left is placed,
// each step's first smallest is the next place of that depth as the places stand when its turn
// begins: a place of that depth further right is never the one an earlier step empties (that
// one lies left of it). So the k-th step exchanges the k-th such place with its own, and each
// depth costs one scan of what is left. Refuses (false) past kMaxClasses depths.
constexpr int kMaxClasses = 32;

bool SortByClasses(int16_t* slot, int16_t* key, int count) {
  std::array<int16_t, kMaxClasses> depth;
  int classes = 0;
  std::array<uint8_t, kMaxSorted + 1> cls;
  for (int i = 1; i <= count; ++i) {
    // Every class compared, none left early: the depths come in no order a jump could guess.
    int c = classes;
    for (int d = 0; d < classes; ++d) c = depth[d] == key[i] ? d : c;
    if (c == classes) {
      if (classes == kMaxClasses) return false;
      depth[classes++] = key[i];
    }
    cls[i] = uint8_t(c);
  }
  // Classes by ascending depth: renumber.
  std::array<uint8_t, kMaxClasses> order, rank;
  for (int c = 0; c < classes; ++c) order[c] = uint8_t(c);
  std::sort(order.begin(), order.begin() + classes,
            [&](uint8_t a, uint8_t b) { return depth[a] < depth[b]; });
  for (int r = 0; r < classes; ++r) rank[order[r]] = uint8_t(r);
  for (int i = 1; i <= count; ++i) cls[i] = rank[cls[i]];
  std::array<int16_t, kMaxSorted + 1> places;
  int start = 1;
  // The last depth's places are all that is left, each where it belongs.
  for (int c = 0; c + 1 < classes; ++c) {
    int n = 0;
    for (int i = start; i <= count; ++i) {
      places[n] = int16_t(i);
      n += cls[i] == c ? 1 : 0;
    }
    for (int k = 0; k < n; ++k) {
      const int j = start + k, m = places[k];
      std::swap(slot[j], slot[m]);
      std::swap(key[j], key[m]);
      std::swap(cls[j], cls[m]);
    }
    start += n;
  }
  return true;
}

}  // namespace

void SortByDepth(int16_t* slot, int16_t* key, int count) {
  if (count <= 1) return;
  if (SortByClasses(slot, key, count)) return;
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
