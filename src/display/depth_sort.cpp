#include "display/depth_sort.h"

#include <array>
#include <utility>

namespace mx {

namespace {

constexpr int32_t kDone = 1 << 20;  // above every depth: a place already settled

// Winner of each match: the smaller key, and of equal keys the place further left, which is the
// first smallest the selection sort's scan would keep.
struct Tournament {
  int leaves = 1;
  std::array<int32_t, kMaxSorted + 1> key;     // by place, from 1
  std::array<int16_t, 2 * kMaxSorted> winner;  // heap order, leaves from `leaves`

  int Better(int a, int b) const { return key[b] < key[a] || (key[b] == key[a] && b < a) ? b : a; }

  void Build(const int16_t* k, int count) {
    while (leaves < count) leaves *= 2;
    key[0] = kDone;
    for (int p = 1; p <= count; ++p) key[p] = k[p];
    for (int i = 0; i < leaves; ++i) winner[leaves + i] = int16_t(i < count ? i + 1 : 0);
    for (int n = leaves - 1; n >= 1; --n)
      winner[n] = int16_t(Better(winner[2 * n], winner[2 * n + 1]));
  }

  void Set(int place, int32_t value) {
    key[place] = value;
    for (int n = (leaves + place - 1) / 2; n >= 1; n /= 2) {
      winner[n] = int16_t(Better(winner[2 * n], winner[2 * n + 1]));
    }
  }
};

}  // namespace

void SortByDepth(int16_t* slot, int16_t* key, int count) {
  if (count <= 1) return;
  Tournament t;
  t.Build(key, count);
  for (int j = 1; j <= count; ++j) {
    const int smallest = t.winner[1];
    std::swap(slot[j], slot[smallest]);
    std::swap(key[j], key[smallest]);
    if (smallest != j) t.Set(smallest, key[smallest]);
    t.Set(j, kDone);
  }
}

}  // namespace mx
