#include "display/depth_sort.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Few depths at a time (the game draws at a handful): a set of places per depth, as bits. The
// smallest depth left is the first class with places left, and its first place is the first
// smallest the scan would find. Refuses (false) past kMaxClasses depths.
constexpr int kMaxClasses = 32;
constexpr int kWords = kMaxSorted / 64 + 1;  // bits for places 0..kMaxSorted

bool SortByClasses(int16_t* slot, int16_t* key, int count) {
  std::array<int16_t, kMaxClasses> depth;
  int classes = 0;
  std::array<uint8_t, kMaxSorted + 1> cls;
  for (int i = 1; i <= count; ++i) {
    int c = 0;
    while (c < classes && depth[c] != key[i]) ++c;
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
  std::array<std::array<uint64_t, kWords>, kMaxClasses> places;
  std::array<int, kMaxClasses> left{};
  for (int c = 0; c < classes; ++c) places[c].fill(0);
  for (int i = 1; i <= count; ++i) {
    const int c = rank[cls[i]];
    cls[i] = uint8_t(c);
    places[c][i >> 6] |= uint64_t(1) << (i & 63);
    ++left[c];
  }
  int current = 0;
  for (int j = 1; j <= count; ++j) {
    while (left[current] == 0) ++current;
    // Places before j are settled and their bits already cleared.
    int w = j >> 6;
    while (places[current][w] == 0) ++w;
    const int m = w * 64 + std::countr_zero(places[current][w]);
    places[current][m >> 6] &= ~(uint64_t(1) << (m & 63));
    --left[current];
    if (m != j) {
      const int moved = cls[j];  // the class of what stood at j goes to m
      places[moved][j >> 6] &= ~(uint64_t(1) << (j & 63));
      places[moved][m >> 6] |= uint64_t(1) << (m & 63);
      cls[m] = uint8_t(moved);
      std::swap(slot[j], slot[m]);
      std::swap(key[j], key[m]);
    }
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
