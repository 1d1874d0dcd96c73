/*
 * Scans a picture for the stretches that differ from its transparent colour, then copies those
 * stretches clipped to a rectangle. The copy never looks at the key itself, so the runs must come
 * from the same pixels it is given.
 */
#include "platform/opaque_runs.h"

#include <algorithm>
#include <cstring>

namespace mx {

namespace {

// Runs are mostly short: fixed-size moves, the last one overlapping, instead of a call each.
inline void CopyPixels(uint16_t* to, const uint16_t* from, int n) {
  if (n >= 64) {
    std::memcpy(to, from, size_t(n) * sizeof(uint16_t));
  } else if (n >= 8) {
    // Stops before the final pixels, which the overlapping move covers: n = 20 moves 0-7 and 8-15
    // here, then 12-19.
    for (int i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 16);
    std::memcpy(to + n - 8, from + n - 8, 16);
  } else if (n >= 4) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 4, from + n - 4, 8);
  } else if (n >= 2) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 2, from + n - 2, 4);
  } else if (n == 1) {
    to[0] = from[0];
  }
}

}  // namespace

OpaqueRuns FindOpaqueRuns(const Surface& s) {
  OpaqueRuns runs;
  runs.width = s.width();
  runs.height = s.height();
  runs.key = s.transparent();
  runs.first.reserve(size_t(s.height()) + 1);
  for (int y = 0; y < s.height(); ++y) {
    // Pushed before the row is scanned, so a fully transparent row has equal first[y] and first[y
    // + 1].
    runs.first.push_back(uint32_t(runs.begin.size()));
    const uint16_t* row = s.row(y);
    for (int x = 0; x < s.width();) {
      if (row[x] == runs.key) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < s.width() && row[x] != runs.key) ++x;
      runs.begin.push_back(uint16_t(start));
      runs.end.push_back(uint16_t(x));
    }
  }
  // The closing entry gives the last row its first[y + 1].
  runs.first.push_back(uint32_t(runs.begin.size()));
  return runs;
}

void CopyRuns(Surface& dst, int x, int y, const Surface& src, const OpaqueRuns& runs,
              const Rect& src_rect) {
  const int left = src_rect.left, right = src_rect.right;
  const uint16_t* ends = runs.end.data();
  const uint16_t* begins = runs.begin.data();
  for (int row = src_rect.top; row < src_rect.bottom; ++row) {
    const uint16_t* from = src.row(row);
    uint16_t* to = dst.row(y + row - src_rect.top) + x - left;
    // The first run that ends right of the rectangle's left edge.
    const uint16_t* last = ends + runs.first[row + 1];
    const uint16_t* e = std::upper_bound(ends + runs.first[row], last, uint16_t(left));
    for (; e != last; ++e) {
      // A run 5..20 in a rectangle 10..15 gives b = 10 and n = 5.
      const int b = std::max<int>(begins[e - ends], left);
      if (b >= right) break;
      const int n = std::min<int>(*e, right) - b;
      CopyPixels(to + b, from + b, n);
    }
  }
}

}  // namespace mx
