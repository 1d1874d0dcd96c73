#include "platform/blit.h"

#include <emmintrin.h>

#include <algorithm>

#include "platform/keyed_rows.h"
#include "platform/masked_copy.h"

namespace mx {

namespace {

bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// Eight pixels of the additive draw. Each channel times the strength, plus 127, stays below
// 2^14, where (v * 0x8081) >> 23 is v / 255.
inline __m128i AddEight(__m128i p, __m128i q, __m128i scale, __m128i key, bool skip_key) {
  const __m128i round = _mm_set1_epi16(127), magic = _mm_set1_epi16(short(0x8081));
  const __m128i six = _mm_set1_epi16(63), five = _mm_set1_epi16(31);
  auto scaled = [&](__m128i c) {
    return _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(c, scale), round), magic),
                          7);
  };
  const __m128i r =
      _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(q, 11), scaled(_mm_srli_epi16(p, 11))), five);
  const __m128i g = _mm_min_epi16(_mm_add_epi16(_mm_and_si128(_mm_srli_epi16(q, 5), six),
                                                scaled(_mm_and_si128(_mm_srli_epi16(p, 5), six))),
                                  six);
  const __m128i b =
      _mm_min_epi16(_mm_add_epi16(_mm_and_si128(q, five), scaled(_mm_and_si128(p, five))), five);
  const __m128i sum = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
  if (!skip_key) return sum;
  const __m128i hole = _mm_cmpeq_epi16(p, key);
  return _mm_or_si128(_mm_and_si128(hole, q), _mm_andnot_si128(hole, sum));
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

bool AdditiveDraw(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect,
                  bool skip_transparent, int strength) {
  const int w = src_rect.right - src_rect.left;
  const int h = src_rect.bottom - src_rect.top;
  if (w <= 0 || h <= 0 || strength <= 0) return false;
  if (dst_rect.right - dst_rect.left != w || dst_rect.bottom - dst_rect.top != h) return false;
  if (!Inside(src_rect, src.width(), src.height())) return false;
  // Clip the destination to the target; the source follows.
  const int x0 = std::max(dst_rect.left, 0), x1 = std::min(dst_rect.right, dst.width());
  const int y0 = std::max(dst_rect.top, 0), y1 = std::min(dst_rect.bottom, dst.height());
  if (x0 >= x1 || y0 >= y1) return false;
  const int scale = std::min(strength, 255);
  const uint16_t key = src.transparent();
  const int n = x1 - x0;
  const __m128i scale8 = _mm_set1_epi16(short(scale)), key8 = _mm_set1_epi16(short(key));
  for (int y = y0; y < y1; ++y) {
    const uint16_t* from =
        src.row(src_rect.top + (y - dst_rect.top)) + src_rect.left + (x0 - dst_rect.left);
    uint16_t* to = dst.row(y) + x0;
    int done = 0;
    if (n >= 8) {
      auto load = [](const uint16_t* a) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
      };
      // The row's last eight first, from the pixels as they are; stored after the rest, where
      // it overlaps them it writes what they already hold.
      const __m128i last =
          AddEight(load(from + n - 8), load(to + n - 8), scale8, key8, skip_transparent);
      for (; done + 8 <= n; done += 8) {
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(to + done),
            AddEight(load(from + done), load(to + done), scale8, key8, skip_transparent));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 8), last);
      done = n;
    }
    for (int i = done; i < n; ++i) {
      const uint16_t p = from[i];
      const uint16_t q = to[i];
      const int r = std::min((q >> 11) + (((p >> 11) * scale + 127) / 255), 31);
      const int g = std::min(((q >> 5) & 63) + ((((p >> 5) & 63) * scale + 127) / 255), 63);
      const int b = std::min((q & 31) + (((p & 31) * scale + 127) / 255), 31);
      const bool skip = skip_transparent && p == key;
      to[i] = skip ? q : static_cast<uint16_t>(r << 11 | g << 5 | b);
    }
  }
  return true;
}

void DarkenRect(Surface& s, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s.width());
  bottom = std::min(bottom, s.height());
  // One shift halves all three channels; the mask drops the bit each channel passes on to
  // its lower neighbour.
  constexpr uint16_t kKeep = 0x7BEF;
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = s.row(y);
    for (int x = left; x < right; ++x) row[x] = uint16_t((row[x] >> 1) & kKeep);
  }
}

}  // namespace mx
