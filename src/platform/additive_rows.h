// The additive draw row by row in vectors, like the keyed copy: eight pixels a vector on every
// x86-64 processor, sixteen where the processor has them. The rows are a checked, clipped
// rectangle; `key` is the source's transparent colour, left out when `skip` is set.
#pragma once

#include "platform/keyed_rows.h"

namespace mx {

// The plain sum of one pixel: each channel plus the source's scaled by scale/255, rounded,
// saturating.
inline uint16_t AddPixel(uint16_t p, uint16_t q, int scale) {
  const int r = (q >> 11) + (((p >> 11) * scale + 127) / 255);
  const int g = ((q >> 5) & 63) + ((((p >> 5) & 63) * scale + 127) / 255);
  const int b = (q & 31) + (((p & 31) * scale + 127) / 255);
  return uint16_t((r < 31 ? r : 31) << 11 | (g < 63 ? g : 63) << 5 | (b < 31 ? b : 31));
}

// The rows from `first` on, a pixel at a time.
void AddRowsPlain(const KeyedRows& c, int first, int scale, bool skip);

void AddRowsSse2(const KeyedRows& c, int scale, bool skip);
// Needs CpuHasAvx2(); elsewhere than x86-64 the plain sum under the same name.
void AddRowsAvx2(const KeyedRows& c, int scale, bool skip);

}  // namespace mx
