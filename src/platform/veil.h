// The veil over the board under a text screen: each RGB565 channel halved, rounding down.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mx {

// A clipped, non-empty rectangle of a picture.
struct Veil {
  uint16_t* first;
  std::ptrdiff_t pitch;
  int width, height;
};

// One shift halves all three channels; the mask drops the bit each channel passes on to its
// lower neighbour.
constexpr uint16_t kHalfKeep = 0x7BEF;

void DarkenSse2(const Veil& v);
// Needs CpuHasAvx2(); elsewhere than x86-64 the plain halving under the same name.
void DarkenAvx2(const Veil& v);

}  // namespace mx
