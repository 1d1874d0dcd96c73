/*
 * Converts each source row once, into the first of its k output rows, then copies that row for the
 * other k - 1.
 */
#include "platform/widen.h"

#include <cstring>

namespace mx {

void WidenRect(const Surface& picture, const Rect& r, int k, void* out, int out_pitch) {
  if (IsEmpty(r) || k < 1) return;
  auto* first = static_cast<uint8_t*>(out);
  const int out_w = (r.right - r.left) * k;
  for (int y = r.top; y < r.bottom; ++y) {
    const uint16_t* in = picture.row(y) + r.left;
    // Counted from r.top because out already points at the rectangle's corner: with k = 3, the
    // second source row starts 3 * out_pitch bytes in.
    auto* row = reinterpret_cast<uint32_t*>(first + size_t(y - r.top) * k * out_pitch);
    if (k == 1) {
      for (int x = 0; x < out_w; ++x) row[x] = Widen565(in[x]);
    } else {
      for (int x = 0, at = 0; at < out_w; ++x) {
        const uint32_t c = Widen565(in[x]);
        for (int i = 0; i < k; ++i) row[at++] = c;
      }
    }
    // The block's other rows are the same row again.
    for (int copy = 1; copy < k; ++copy)
      std::memcpy(reinterpret_cast<uint8_t*>(row) + size_t(copy) * out_pitch, row,
                  size_t(out_w) * 4);
  }
}

}  // namespace mx
