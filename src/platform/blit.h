// The two drawing operations a frame makes thousands of times: tight loops over RGB565 rows.
#pragma once

#include "platform/opaque_runs.h"
#include "platform/surface.h"

namespace mx {

// How a colour-keyed copy is done: every path writes exactly the same pixels.
enum class CopyPath {
  kPerPixel,    // the key test on every pixel, eight at a time (any processor)
  kRuns,        // the picture's prepared opaque runs (any processor)
  kMaskedRows,  // 512-bit masked rows, where the processor has them
  kAvx2Rows,    // the key test sixteen pixels at a time, where the processor has it
};

// The fastest path this processor has for a copy this wide, given prepared runs or not.
// Copies at least this wide move the runs instead (measured on the game's pictures: the
// frame's long runs and wide holes beat any per-pixel test from about here on).
constexpr int kRunsFrom512 = 64;
constexpr int kRunsFrom256 = 128;
constexpr int kRunsFrom128 = 88;
CopyPath BestCopyPath(bool have_runs, int width = 0);

// Copies `src_rect` of `src` to (x, y) of `dst`, leaving out `src`'s transparent colour.
// Refuses (draws nothing, returns false) unless the destination lies wholly on `dst` and the
// source rectangle wholly in `src`; an empty rectangle draws nothing.
// `runs`, when given and found on `src`, may be used instead of testing each pixel.
bool FastCopy(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect,
              const OpaqueRuns* runs = nullptr);
// Where a copy would land: its rectangle on `dst`, or an empty one where FastCopy refuses it.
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
// Copies of w x h cells of `src` side by side on one line: the k-th cell, whose top-left corner
// in `src` is corners[k], goes to (x + k * step, y). The very pixels FastCopy gives for each, in
// order (a corner outside `src` is a copy refused). Cells up to eight pixels wide and at least
// as far apart (a text's glyphs) are copied with what they share worked out once.
struct Corner {
  int left, top;
};
void FastCopyRow(Surface& dst, int x, int y, int step, const Surface& src, const Corner* corners,
                 int count, int w, int h, const OpaqueRuns* runs);
// The same by a chosen path. kRuns without `runs` that fit `src`, or a path this processor
// lacks, falls back to kPerPixel.
bool FastCopyBy(CopyPath path, Surface& dst, int x, int y, const Surface& src, const Rect& src_rect,
                const OpaqueRuns* runs);

// The vectors the additive draw and the veil work in: 128-bit ones every x86-64 processor has,
// 256-bit ones where the processor has them (asked for elsewhere, 128-bit). Every width gives
// the same pixels.
enum class VectorWidth { k128, k256 };
VectorWidth BestVectorWidth();

// Adds `src_rect` of `src` onto `dst_rect` of `dst`, channel by channel, saturating, scaled by
// strength/255 (255 and above unscaled). Transparent pixels are left out when asked. The
// destination is clipped to `dst`; the source rectangle must lie wholly in `src` and have the
// destination's size, else nothing is drawn.
bool AdditiveDraw(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect,
                  bool skip_transparent, int strength);
// The part of `dst_rect` an additive draw would change, or an empty rectangle.
Rect AdditiveReach(int dst_width, int dst_height, const Rect& dst_rect, const Surface& src,
                   const Rect& src_rect, int strength);
bool AdditiveDrawBy(VectorWidth vectors, Surface& dst, const Rect& dst_rect, const Surface& src,
                    const Rect& src_rect, bool skip_transparent, int strength);

// Halves each RGB565 channel (rounding down) of the pixels in left <= x < right, top <= y <
// bottom, clipped to `s`: a veil that keeps what lies under a text visible but quiet.
void DarkenRect(Surface& s, int left, int top, int right, int bottom);
void DarkenRectBy(VectorWidth vectors, Surface& s, int left, int top, int right, int bottom);

}  // namespace mx
