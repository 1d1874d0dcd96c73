#include "platform/blit.h"

#include <algorithm>

#include "platform/additive_rows.h"
#include "platform/keyed_rows.h"
#include "platform/masked_copy.h"
#include "platform/veil.h"

namespace mx {

namespace {

bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

}  // namespace

CopyPath BestCopyPath(bool have_runs, int width) {
  static const bool masked = CpuHasMaskedCopy();
  static const bool avx2 = CpuHasAvx2();
  // Wide pictures (the frame, the floor) have long runs and wide holes: whole moves of what
  // is opaque beat any per-pixel test. Narrow ones are a few vectors a row.
  if (have_runs && width >= kWideCopy) return CopyPath::kRuns;
  if (masked) return CopyPath::kMaskedRows;
  return avx2 ? CopyPath::kAvx2Rows : CopyPath::kPerPixel;
}

bool FastCopyBy(CopyPath path, Surface& dst, int x, int y, const Surface& src, const Rect& src_rect,
                const OpaqueRuns* runs) {
  static const bool masked = CpuHasMaskedCopy();
  static const bool avx2 = CpuHasAvx2();
  const int w = src_rect.right - src_rect.left;
  const int h = src_rect.bottom - src_rect.top;
  if (w <= 0 || h <= 0) return false;
  if (!Inside(src_rect, src.width(), src.height())) return false;
  if (!Inside({x, y, x + w, y + h}, dst.width(), dst.height())) return false;
  if (path == CopyPath::kMaskedRows && masked) {
    CopyMaskedRows(dst, x, y, src, src_rect);
  } else if (path == CopyPath::kRuns && runs != nullptr && runs->Fit(src)) {
    CopyRuns(dst, x, y, src, *runs, src_rect);
  } else if (path == CopyPath::kAvx2Rows && avx2) {
    CopyKeyedAvx2(MakeKeyedRows(dst, x, y, src, src_rect));
  } else {
    CopyKeyedSse2(MakeKeyedRows(dst, x, y, src, src_rect));
  }
  return true;
}

bool FastCopy(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect,
              const OpaqueRuns* runs) {
  const bool have_runs = runs != nullptr && runs->Fit(src);
  return FastCopyBy(BestCopyPath(have_runs, src_rect.right - src_rect.left), dst, x, y, src,
                    src_rect, runs);
}

bool AdditiveDrawBy(VectorWidth vectors, Surface& dst, const Rect& dst_rect, const Surface& src,
                    const Rect& src_rect, bool skip_transparent, int strength) {
  static const bool avx2 = CpuHasAvx2();
  const int w = src_rect.right - src_rect.left;
  const int h = src_rect.bottom - src_rect.top;
  if (w <= 0 || h <= 0 || strength <= 0) return false;
  if (dst_rect.right - dst_rect.left != w || dst_rect.bottom - dst_rect.top != h) return false;
  if (!Inside(src_rect, src.width(), src.height())) return false;
  // Clip the destination to the target; the source follows.
  const int x0 = std::max(dst_rect.left, 0), x1 = std::min(dst_rect.right, dst.width());
  const int y0 = std::max(dst_rect.top, 0), y1 = std::min(dst_rect.bottom, dst.height());
  if (x0 >= x1 || y0 >= y1) return false;
  const int left = src_rect.left + (x0 - dst_rect.left), top = src_rect.top + (y0 - dst_rect.top);
  const KeyedRows rows =
      MakeKeyedRows(dst, x0, y0, src, {left, top, left + (x1 - x0), top + (y1 - y0)});
  const int scale = std::min(strength, 255);
  if (vectors == VectorWidth::k256 && avx2) {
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
  static const bool avx2 = CpuHasAvx2();
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s.width());
  bottom = std::min(bottom, s.height());
  if (left >= right || top >= bottom) return;
  const Veil veil{s.row(top) + left, s.width(), right - left, bottom - top};
  if (vectors == VectorWidth::k256 && avx2) {
    DarkenAvx2(veil);
  } else {
    DarkenSse2(veil);
  }
}

void DarkenRect(Surface& s, int left, int top, int right, int bottom) {
  DarkenRectBy(BestVectorWidth(), s, left, top, right, bottom);
}

VectorWidth BestVectorWidth() {
  static const VectorWidth best = CpuHasAvx2() ? VectorWidth::k256 : VectorWidth::k128;
  return best;
}

}  // namespace mx
