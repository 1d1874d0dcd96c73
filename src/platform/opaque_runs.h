// Where a picture is not its transparent colour, row by row: the stretches a colour-keyed copy
// writes. Found once when a picture is loaded, so a copy moves whole stretches instead of testing
// every pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace mx {

struct OpaqueRuns {
  int width = -1;
  int height = -1;
  uint16_t key = 0;  // the transparent colour the runs were found for
  // Runs of row y are begin[first[y]] .. begin[first[y + 1] - 1], left to right; end exclusive.
  std::vector<uint32_t> first;
  std::vector<uint16_t> begin;
  std::vector<uint16_t> end;

  // True when these runs were found on a picture of this size and transparent colour.
  bool Fit(const Surface& s) const {
    return width == s.width() && height == s.height() && key == s.transparent();
  }
};

OpaqueRuns FindOpaqueRuns(const Surface& s);

// Copies the runs of `src_rect` to (x, y); the caller has checked both rectangles.
void CopyRuns(Surface& dst, int x, int y, const Surface& src, const OpaqueRuns& runs,
              const Rect& src_rect);

}  // namespace mx
