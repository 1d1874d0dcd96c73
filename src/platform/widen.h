// The picture's RGB565 pixels as the 32-bit XRGB8888 that renderers scale fast, blown up by a
// whole multiple on the way (each pixel a block of k x k), for one changed rectangle at a time.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace mx {

// One RGB565 pixel as XRGB8888, each channel widened by repeating its top bits (31 -> 255).
constexpr uint32_t Widen565(uint16_t c) {
  const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Writes `r` of `picture` blown up `k` times into `out`, which points at the blown-up
// rectangle's top-left pixel (k * r.left, k * r.top) of rows `out_pitch` bytes apart.
void WidenRect(const Surface& picture, const Rect& r, int k, void* out, int out_pitch);

}  // namespace mx
