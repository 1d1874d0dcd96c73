// The colour-keyed copy row by row in vectors: 128-bit ones every x86-64 processor has, and
// 256-bit ones chosen at run time where the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

namespace mx {

// One checked copy: both rectangles lie wholly on their pictures.
struct KeyedRows {
  const uint16_t* from;
  uint16_t* to;
  std::ptrdiff_t from_pitch, to_pitch;
  int width, height;
  uint16_t key;
  const uint16_t* from_end;  // one past the source picture's last pixel
  const uint16_t* to_end;    // one past the destination's last pixel
};

inline KeyedRows MakeKeyedRows(Surface& dst, int x, int y, const Surface& src,
                               const Rect& src_rect) {
  return {src.row(src_rect.top) + src_rect.left,
          dst.row(y) + x,
          src.width(),
          dst.width(),
          src_rect.right - src_rect.left,
          src_rect.bottom - src_rect.top,
          src.transparent(),
          src.pixels().data() + src.pixels().size(),
          dst.pixels().data() + dst.pixels().size()};
}

// A copy's rows one after another: the source and the destination row of each in turn.
struct RowPair {
  explicit RowPair(const KeyedRows& c)
      : from(c.from), to(c.to), from_pitch(c.from_pitch), to_pitch(c.to_pitch) {}
  void Next() {
    from += from_pitch;
    to += to_pitch;
  }

  const uint16_t* from;
  uint16_t* to;
  std::ptrdiff_t from_pitch, to_pitch;
};

// Rows r < result have first + r * pitch + lanes <= end. Nearly always every row has: no
// division then.
inline int RowsFitting(const uint16_t* first, std::ptrdiff_t pitch, const uint16_t* end, int lanes,
                       int rows) {
  const std::ptrdiff_t room = (end - first) - lanes;
  if (room >= (rows - 1) * pitch) return rows;
  return room < 0 ? 0 : int(room / pitch + 1);
}

// How many rows from the first can be read and written `lanes` pixels wide, past the copy's
// width, without leaving either picture: only the last rows of a picture cannot.
inline int RowsWithRoom(const KeyedRows& c, int lanes) {
  return RowsFitting(c.to, c.to_pitch, c.to_end, lanes,
                     RowsFitting(c.from, c.from_pitch, c.from_end, lanes, c.height));
}

// The rows from `first` on, a pixel at a time.
void CopyKeyedPlain(const KeyedRows& c, int first);

void CopyKeyedSse2(const KeyedRows& c);

// Copies of `c.width` x `c.height` (width at most eight) whose rows can all be read and written
// eight pixels wide and that do not reach into one another's eight pixels: one select a row,
// with nothing worked out again between copies. `c` gives what they share; each job its corners.
struct KeyedJob {
  const uint16_t* from;
  uint16_t* to;
};
void CopyNarrowSideBySide(const KeyedRows& c, const KeyedJob* jobs, int count);
// The same in 256-bit vectors: two copies eight pixels apart (a text's glyphs) share one
// vector a row, one read and one write of the destination for both. Needs CpuHasAvx2().
void CopyNarrowSideBySideAvx2(const KeyedRows& c, const KeyedJob* jobs, int count);

bool CpuHasAvx2();
// Needs CpuHasAvx2(); elsewhere than x86-64 the plain copy under the same name.
void CopyKeyedAvx2(const KeyedRows& c);

}  // namespace mx
