// The 800 x 600 picture as a scaling plan shows it: view.w x view.h pixels of XRGB8888, worked
// out for any rectangle of the view alone, so a changed part of the picture costs only the
// pixels it reaches. Plain arithmetic, nothing of SDL in it.
//
// Each view pixel is read from at most two picture pixels a direction: nearest neighbour up to
// the plan's whole multiple, then (when the plan filters) a linear step from there to the view's
// size. Inside a blown-up pixel the linear step finds the same colour on both sides, so edges stay
// one view pixel wide.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "platform/viewport.h"

namespace mx {

// One RGB565 pixel as XRGB8888, each channel widened by repeating its top bits (31 -> 255).
constexpr uint32_t Widen565(uint16_t c) {
  const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

class PictureScaler {
 public:
  // For `plan`'s view of a `picture_w` x `picture_h` picture.
  PictureScaler(const ScalePlan& plan, int picture_w, int picture_h);

  int width() const { return int(columns_.size()); }
  int height() const { return int(rows_.size()); }
  // The view pixels (relative to the view's corner) that the picture's rectangle `r` reaches.
  Rect Reach(const Rect& r) const;
  // Writes the view pixels of `area` into `out`, which points at area's top-left pixel of rows
  // `out_pitch` bytes apart.
  void Scale(const Surface& picture, const Rect& area, void* out, int out_pitch);

 private:
  // A view pixel's first picture pixel along one direction, and the share (of 256) the next one
  // has in it.
  struct Tap {
    int first = 0;
    uint32_t next_share = 0;
  };
  static std::vector<Tap> Taps(int view_size, int picture_size, int prescale, bool linear);
  // The view row of picture row `y` across `area`'s columns, kept for the rows that follow.
  const uint32_t* ScaledRow(const Surface& picture, int y, const Rect& area, int slot);

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<uint32_t> row_buffer_[2];
  int row_in_buffer_[2] = {-1, -1};
};

}  // namespace mx
