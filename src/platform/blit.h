// The three drawing operations a frame makes thousands of times, each one loop over RGB565 rows
// with a select a pixel and no branch, which the compiler turns into vector code by itself.
#pragma once

#include "platform/surface.h"

namespace mx {

// Copies `src_rect` of `src` to (x, y) of `dst`, leaving out `src`'s transparent colour.
// Refuses (draws nothing, returns false) unless the destination lies wholly on `dst` and the
// source rectangle wholly in `src`; an empty rectangle draws nothing.
bool KeyedCopy(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect);
// Where a copy would land: its rectangle on `dst`, or an empty one where KeyedCopy refuses it.
// Inline: the floor and the recorded draws ask it for every copy of a frame.
inline Rect CopyReach(int dst_width, int dst_height, int x, int y, const Surface& src,
                      const Rect& src_rect) {
  const int w = src_rect.right - src_rect.left, h = src_rect.bottom - src_rect.top;
  if (w > 0 && h > 0 && src_rect.left >= 0 && src_rect.top >= 0 && src_rect.right <= src.width() &&
      src_rect.bottom <= src.height() && x >= 0 && y >= 0 && x + w <= dst_width &&
      y + h <= dst_height) {
    return {x, y, x + w, y + h};
  }
  return {};
}

// Adds `src_rect` of `src` onto `dst_rect` of `dst`, channel by channel, saturating, scaled by
// strength/255 (255 and above unscaled). Transparent pixels are left out when asked. The
// destination is clipped to `dst`; the source rectangle must lie wholly in `src` and have the
// destination's size, else nothing is drawn.
bool AdditiveDraw(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect,
                  bool skip_transparent, int strength);
// The part of `dst_rect` an additive draw would change, or an empty rectangle.
Rect AdditiveReach(int dst_width, int dst_height, const Rect& dst_rect, const Surface& src,
                   const Rect& src_rect, int strength);

// Halves each RGB565 channel (rounding down) of the pixels in left <= x < right, top <= y <
// bottom, clipped to `s`: a veil that keeps what lies under a text visible but quiet.
void DarkenRect(Surface& s, int left, int top, int right, int bottom);

}  // namespace mx
