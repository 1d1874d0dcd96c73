/*
 * Tests and writes single pixels, so nothing outside the rectangle is touched; `first` equal to
 * the height copies nothing.
 */
#include "platform/keyed_rows.h"

namespace mx {

void CopyKeyedPlain(const KeyedRows& c, int first) {
  for (int row = first; row < c.height; ++row) {
    const uint16_t* from = c.from + row * c.from_pitch;
    uint16_t* to = c.to + row * c.to_pitch;
    for (int i = 0; i < c.width; ++i) {
      if (from[i] != c.key) to[i] = from[i];
    }
  }
}

}  // namespace mx
