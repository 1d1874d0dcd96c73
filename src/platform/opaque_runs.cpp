#include "platform/opaque_runs.h"

#include <algorithm>
#include <cstring>

namespace mx {

OpaqueRuns FindOpaqueRuns(const Surface& s) {
  OpaqueRuns runs;
  runs.width = s.width();
  runs.height = s.height();
  runs.key = s.transparent();
  runs.first.reserve(size_t(s.height()) + 1);
  for (int y = 0; y < s.height(); ++y) {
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
      const int b = std::max<int>(begins[e - ends], left);
      if (b >= right) break;
      const int n = std::min<int>(*e, right) - b;
      std::memcpy(to + b, from + b, size_t(n) * sizeof(uint16_t));
    }
  }
}

}  // namespace mx
