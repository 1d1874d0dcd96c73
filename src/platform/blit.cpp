/*
 * Draws rectangles of one 16-bit surface onto another, by keyed copy or additive sum, and darkens
 * rectangles in place. The public functions check or clip the geometry first, then hand plain rows
 * to a routine picked by what the processor supports. The variants ending in By let the caller
 * name the routine, and a request the processor cannot meet falls back to a 128-bit one.
 * FastCopyRow gathers narrow cells into batches instead of copying them singly.
 */
#include "platform/blit.h"

#include <algorithm>

#include "platform/additive_rows.h"
#include "platform/keyed_rows.h"
#include "platform/masked_copy.h"
#include "platform/veil.h"

namespace mx {

namespace {

// Says nothing about crossed edges; AdditiveReach rules out an empty source before asking.
bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

bool CopyFits(const Surface& dst, int x, int y, const Surface& src, const Rect& r) {
  return !IsEmpty(CopyReach(dst.width(), dst.height(), x, y, src, r));
}

// What this processor has, asked once.
struct Processor {
  bool masked = CpuHasMaskedCopy();
  bool avx2 = CpuHasAvx2();
  // Reads the two members above, which must stay declared before it because members are
  // initialised in order of declaration.
  int runs_from = masked ? kRunsFrom512 : avx2 ? kRunsFrom256 : kRunsFrom128;
};

const Processor& ThisProcessor() {
  // Filled in on the first call, so the processor is not asked again for each copy.
  static const Processor cpu;
  return cpu;
}

// A copy that fits, by `path` where it can be taken, else by the per-pixel path.
void CopyFitting(CopyPath path, Surface& dst, int x, int y, const Surface& src,
                 const Rect& src_rect, const OpaqueRuns* runs) {
  // A path counts only as a wish: missing vectors, or runs that are null or do not fit `src`, end
  // in the last branch, which draws the copy all the same.
  const Processor& cpu = ThisProcessor();
  if (path == CopyPath::kAvx2Rows && cpu.avx2) {
    CopyKeyedAvx2(MakeKeyedRows(dst, x, y, src, src_rect));
  } else if (path == CopyPath::kRuns && runs != nullptr && runs->Fit(src)) {
    CopyRuns(dst, x, y, src, *runs, src_rect);
  } else if (path == CopyPath::kMaskedRows && cpu.masked) {
    CopyMaskedRows(dst, x, y, src, src_rect);
  } else {
    CopyKeyedSse2(MakeKeyedRows(dst, x, y, src, src_rect));
  }
}

}  // namespace

CopyPath BestCopyPath(bool have_runs, int width) {
  const Processor& cpu = ThisProcessor();
  // Only the presence of runs is known here; whether they fit the picture is tested when the copy
  // is made.
  if (have_runs && width >= cpu.runs_from) return CopyPath::kRuns;
  if (cpu.masked) return CopyPath::kMaskedRows;
  return cpu.avx2 ? CopyPath::kAvx2Rows : CopyPath::kPerPixel;
}

bool FastCopyBy(CopyPath path, Surface& dst, int x, int y, const Surface& src, const Rect& src_rect,
                const OpaqueRuns* runs) {
  if (!CopyFits(dst, x, y, src, src_rect)) return false;
  CopyFitting(path, dst, x, y, src, src_rect, runs);
  return true;
}

bool FastCopy(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect,
              const OpaqueRuns* runs) {
  if (!CopyFits(dst, x, y, src, src_rect)) return false;
  // BestCopyPath's choice, asking about the runs only for copies wide enough to take them:
  // nearly every copy is narrow, and a frame makes thousands.
  const Processor& cpu = ThisProcessor();
  if (src_rect.right - src_rect.left >= cpu.runs_from && runs != nullptr && runs->Fit(src)) {
    CopyRuns(dst, x, y, src, *runs, src_rect);
  } else if (cpu.masked) {
    CopyMaskedRows(dst, x, y, src, src_rect);
  } else if (cpu.avx2) {
    CopyKeyedAvx2(MakeKeyedRows(dst, x, y, src, src_rect));
  } else {
    CopyKeyedSse2(MakeKeyedRows(dst, x, y, src, src_rect));
  }
  return true;
}

Rect AdditiveReach(int dst_width, int dst_height, const Rect& dst_rect, const Surface& src,
                   const Rect& src_rect, int strength) {
  const int w = src_rect.right - src_rect.left;
  const int h = src_rect.bottom - src_rect.top;
  if (w <= 0 || h <= 0 || strength <= 0) return {};
  // Nothing is scaled, so both rectangles must have the same size. The destination may hang over
  // the target's edges, but the source has to lie wholly inside its picture.
  if (dst_rect.right - dst_rect.left != w || dst_rect.bottom - dst_rect.top != h) return {};
  if (!Inside(src_rect, src.width(), src.height())) return {};
  // The destination clipped to the target; the source follows.
  const Rect reach{std::max(dst_rect.left, 0), std::max(dst_rect.top, 0),
                   std::min(dst_rect.right, dst_width), std::min(dst_rect.bottom, dst_height)};
  // A rectangle wholly off the target clips to crossed edges, such as left 810 and right 800 on a
  // target 800 wide; these become the plain empty rectangle.
  return IsEmpty(reach) ? Rect{} : reach;
}

// Copies `count` cells of one size, the k-th at x + k * step. Cells that do not fit are left out
// singly and the others are still drawn.
void FastCopyRow(Surface& dst, int x, int y, int step, const Surface& src, const Corner* corners,
                 int count, int w, int h, const OpaqueRuns* runs) {
  // Where no copy reaches into another's eight pixels, the order they are made in cannot
  // matter: the few made alone (in the pictures' last rows) may go first.
  if (w > 8 || step < 8 || ThisProcessor().masked) {
    for (int k = 0; k < count; ++k) {
      const Corner c = corners[k];
      FastCopy(dst, x + k * step, y, src, {c.left, c.top, c.left + w, c.top + h}, runs);
    }
    return;
  }
  // y and h are common to the whole row, so a vertical misfit is settled once here; the loop below
  // checks the rest for each cell.
  if (w <= 0 || h <= 0 || y < 0 || y + h > dst.height()) return;  // every copy refused
  // A row of a cell can be read eight pixels wide unless it is in the picture's last row.
  const std::ptrdiff_t src_pitch = src.width(), dst_pitch = dst.width();
  const std::ptrdiff_t last_src_row = (src.height() - 1) * src_pitch;
  // Whether eight pixels from any column of the last row drawn stay inside the target's memory. On
  // 800 x 600, a row of cells ending at y + h = 599 needs 479208 of 480000 pixels and has room;
  // one ending at 600 does not.
  const bool dst_room =
      (std::ptrdiff_t(y) + h) * dst_pitch + 8 <= std::ptrdiff_t(dst.pixels().size());
  // The two null pointers differ from cell to cell: each job carries its own pair, and a cell
  // copied alone fills them in on a copy of this.
  KeyedRows shared{nullptr,
                   nullptr,
                   src_pitch,
                   dst_pitch,
                   w,
                   h,
                   src.transparent(),
                   src.pixels().data() + src.pixels().size(),
                   dst.pixels().data() + dst.pixels().size()};
  constexpr int kJobs = 64;
  KeyedJob jobs[kJobs];
  auto* const side_by_side = ThisProcessor().avx2 ? CopyNarrowSideBySideAvx2 : CopyNarrowSideBySide;
  int pending = 0;
  uint16_t* const line = dst.row(y);
  for (int k = 0; k < count; ++k) {
    const Corner c = corners[k];
    const int to_x = x + k * step;
    if (to_x < 0 || to_x + w > dst.width() || c.left < 0 || c.top < 0 || c.left + w > src.width() ||
        c.top + h > src.height()) {
      continue;
    }
    const uint16_t* from = src.pixels().data() + c.top * src_pitch + c.left;
    // Compares the end of an eight-pixel read in the cell's bottom row with the picture's end. In
    // a 64 x 32 picture, a cell touching the bottom at left 56 ends exactly at 2048 and passes; at
    // left 57 it is copied alone.
    if ((c.top + h - 1) * src_pitch + c.left + 8 > last_src_row + src_pitch ||
        (!dst_room && to_x + 8 > dst.width())) {
      KeyedRows one = shared;  // too near a picture's end for eight pixels: this one alone
      one.from = from;
      one.to = line + to_x;
      CopyKeyedSse2(one);
      continue;
    }
    jobs[pending++] = {from, line + to_x};
    // A full batch is drawn at once and its array reused, so `count` has no upper limit.
    if (pending == kJobs) {
      side_by_side(shared, jobs, pending);
      pending = 0;
    }
  }
  // Draws the last, partly filled batch; without this up to 63 cells would be missing.
  if (pending > 0) side_by_side(shared, jobs, pending);
}

bool AdditiveDrawBy(VectorWidth vectors, Surface& dst, const Rect& dst_rect, const Surface& src,
                    const Rect& src_rect, bool skip_transparent, int strength) {
  const Rect reach = AdditiveReach(dst.width(), dst.height(), dst_rect, src, src_rect, strength);
  if (IsEmpty(reach)) return false;
  const int x0 = reach.left, x1 = reach.right, y0 = reach.top, y1 = reach.bottom;
  // The source moves by as much as was clipped off: a destination left of -3 with a source left of
  // 10 starts reading at column 13.
  const int left = src_rect.left + (x0 - dst_rect.left), top = src_rect.top + (y0 - dst_rect.top);
  const KeyedRows rows =
      MakeKeyedRows(dst, x0, y0, src, {left, top, left + (x1 - x0), top + (y1 - y0)});
  // The vector sums divide correctly only below 2^14, which a scale of at most 255 guarantees.
  // Strengths of zero or less have already been refused through the empty reach.
  const int scale = std::min(strength, 255);
  if (vectors == VectorWidth::k256 && ThisProcessor().avx2) {
    AddRowsAvx2(rows, scale, skip_transparent);
  } else {
    AddRowsSse2(rows, scale, skip_transparent);
  }
  return true;
}

bool AdditiveDraw(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect,
                  bool skip_transparent, int strength) {
  return AdditiveDrawBy(BestVectorWidth(), dst, dst_rect, src, src_rect, skip_transparent,
                        strength);
}

void DarkenRectBy(VectorWidth vectors, Surface& s, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s.width());
  bottom = std::min(bottom, s.height());
  // Must follow the clipping and precede the veil, whose start pointer is only valid for a
  // rectangle that has pixels on the surface.
  if (left >= right || top >= bottom) return;
  const Veil veil{s.row(top) + left, s.width(), right - left, bottom - top};
  if (vectors == VectorWidth::k256 && ThisProcessor().avx2) {
    DarkenAvx2(veil);
  } else {
    DarkenSse2(veil);
  }
}

void DarkenRect(Surface& s, int left, int top, int right, int bottom) {
  DarkenRectBy(BestVectorWidth(), s, left, top, right, bottom);
}

VectorWidth BestVectorWidth() {
  return ThisProcessor().avx2 ? VectorWidth::k256 : VectorWidth::k128;
}

}  // namespace mx
