/*
 * Draws straight onto RGB565 surfaces: a colour-keyed copy, a scaled saturating add and a halving
 * of brightness. Both draws first ask a reach function for the rectangle they may change, return
 * false if it is empty, and only then take row pointers, so the pixel loops need no bounds checks.
 * The copy is refused unless it fits entirely, while the add and the darkening are clipped.
 */
#include "platform/blit.h"

#include <algorithm>
#include <cstdint>

namespace mx {

namespace {

bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// One channel of the source scaled by scale/255, rounded. In 16 bits (31 * 255 + 127 and
// 63 * 255 + 127 fit), so the compiler keeps eight pixels to a vector.
uint16_t Scaled(uint16_t channel, uint16_t scale) {
  // Adding 127 before the division rounds to nearest: channel 31 at scale 128 gives 4095 / 255 =
  // 16.
  return uint16_t(uint16_t(channel * scale + 127) / 255);
}

uint16_t Saturated(uint16_t v, uint16_t most) {
  return v < most ? v : most;
}

}  // namespace

bool KeyedCopy(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect) {
  const Rect reach = CopyReach(dst.width(), dst.height(), x, y, src, src_rect);
  if (IsEmpty(reach)) return false;
  const int w = reach.right - reach.left, h = reach.bottom - reach.top;
  const uint16_t key = src.transparent();
  for (int r = 0; r < h; ++r) {
    const uint16_t* from = src.row(src_rect.top + r) + src_rect.left;
    uint16_t* to = dst.row(y + r) + x;
    // A transparent pixel writes the destination's own value back, so the loop stores every pixel.
    for (int i = 0; i < w; ++i) to[i] = from[i] == key ? to[i] : from[i];
  }
  return true;
}

Rect AdditiveReach(int dst_width, int dst_height, const Rect& dst_rect, const Surface& src,
                   const Rect& src_rect, int strength) {
  const int w = src_rect.right - src_rect.left;
  const int h = src_rect.bottom - src_rect.top;
  if (w <= 0 || h <= 0 || strength <= 0) return {};
  if (dst_rect.right - dst_rect.left != w || dst_rect.bottom - dst_rect.top != h) return {};
  if (!Inside(src_rect, src.width(), src.height())) return {};
  // The destination clipped to the target; the source follows.
  const Rect reach{std::max(dst_rect.left, 0), std::max(dst_rect.top, 0),
                   std::min(dst_rect.right, dst_width), std::min(dst_rect.bottom, dst_height)};
  // A rectangle wholly off the target comes out of the clipping with its edges crossed; callers
  // get a plain empty one instead.
  return IsEmpty(reach) ? Rect{} : reach;
}

bool AdditiveDraw(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect,
                  bool skip_transparent, int strength) {
  const Rect reach = AdditiveReach(dst.width(), dst.height(), dst_rect, src, src_rect, strength);
  if (IsEmpty(reach)) return false;
  // Skips the source columns clipped off the left: with dst_rect.left at -5, reading starts 5
  // columns in.
  const int left = src_rect.left + (reach.left - dst_rect.left);
  const int top = src_rect.top + (reach.top - dst_rect.top);
  const int w = reach.right - reach.left, h = reach.bottom - reach.top;
  // AdditiveReach has already refused strengths of 0 and below; the cap at 255 keeps the products
  // in Scaled within 16 bits.
  const uint16_t scale = uint16_t(std::min(strength, 255)), key = src.transparent();
  for (int r = 0; r < h; ++r) {
    const uint16_t* from = src.row(top + r) + left;
    uint16_t* to = dst.row(reach.top + r) + reach.left;
    for (int i = 0; i < w; ++i) {
      const uint16_t p = from[i], q = to[i];
      const uint16_t red = Saturated(uint16_t((q >> 11) + Scaled(p >> 11, scale)), 31);
      const uint16_t green =
          Saturated(uint16_t(((q >> 5) & 63) + Scaled((p >> 5) & 63, scale)), 63);
      const uint16_t blue = Saturated(uint16_t((q & 31) + Scaled(p & 31, scale)), 31);
      const uint16_t sum = uint16_t(red << 11 | green << 5 | blue);
      // The key is compared with the source pixel before scaling.
      to[i] = skip_transparent && p == key ? q : sum;
    }
  }
  return true;
}

void DarkenRect(Surface& s, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s.width());
  bottom = std::min(bottom, s.height());
  // One shift halves all three channels; the mask drops the bit each passes to its neighbour.
  constexpr uint16_t kHalfKeep = 0x7BEF;
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = s.row(y);
    // White, 0xFFFF, becomes 0x7BEF: red 15, green 31, blue 15.
    for (int x = left; x < right; ++x) row[x] = uint16_t((row[x] >> 1) & kHalfKeep);
  }
}

}  // namespace mx
