#include "platform/masked_copy.h"

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mx {

#if defined(__x86_64__)

bool CpuHasMaskedCopy() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f") &&
         __builtin_cpu_supports("avx512vl");
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) void CopyMaskedRows(Surface& dst, int x, int y,
                                                                         const Surface& src,
                                                                         const Rect& src_rect) {
  const int w = src_rect.right - src_rect.left;
  const __m512i key = _mm512_set1_epi16(short(src.transparent()));
  const uint16_t* src_end = src.pixels().data() + src.pixels().size();
  const int h = src_rect.bottom - src_rect.top;
  const std::ptrdiff_t src_pitch = src.width(), dst_pitch = dst.width();
  // Most copies are narrower than one vector: one masked step a row, the mask made once.
  if (w <= 16) {
    const __mmask16 lanes = w == 16 ? __mmask16(0xFFFF) : __mmask16((1u << w) - 1);
    const __m256i key16 = _mm256_set1_epi16(short(src.transparent()));
    const uint16_t* from = src.row(src_rect.top) + src_rect.left;
    uint16_t* to = dst.row(y) + x;
    for (int r = 0; r < h; ++r, from += src_pitch, to += dst_pitch) {
      const __m256i p = _mm256_maskz_loadu_epi16(lanes, from);
      _mm256_mask_storeu_epi16(to, _mm256_mask_cmpneq_epi16_mask(lanes, p, key16), p);
    }
    return;
  }
  if (w <= 32) {
    const __mmask32 lanes = w == 32 ? ~__mmask32(0) : (__mmask32(1) << w) - 1;
    const uint16_t* from = src.row(src_rect.top) + src_rect.left;
    uint16_t* to = dst.row(y) + x;
    for (int r = 0; r < h; ++r, from += src_pitch, to += dst_pitch) {
      const __m512i p = _mm512_maskz_loadu_epi16(lanes, from);
      _mm512_mask_storeu_epi16(to, _mm512_mask_cmpneq_epi16_mask(lanes, p, key), p);
    }
    return;
  }
  for (int row = src_rect.top; row < src_rect.bottom; ++row) {
    const uint16_t* from = src.row(row) + src_rect.left;
    uint16_t* to = dst.row(y + row - src_rect.top) + x;
    // The first step reaches the next 64-byte boundary of the destination, so that the later
    // stores never split a cache line. Lanes past the row's end are neither read nor written.
    int step = 32 - int((reinterpret_cast<uintptr_t>(to) >> 1) & 31);
    for (int i = 0; i < w; i += step, step = 32) {
      const int left_over = w - i;
      const int n = left_over < step ? left_over : step;
      const __mmask32 lanes = n >= 32 ? ~__mmask32(0) : (__mmask32(1) << n) - 1;
      // A whole load where the picture goes on past the lanes is cheaper than a masked one.
      const __m512i p = from + i + 32 <= src_end ? _mm512_loadu_si512(from + i)
                                                 : _mm512_maskz_loadu_epi16(lanes, from + i);
      const __mmask32 opaque = _mm512_mask_cmpneq_epi16_mask(lanes, p, key);
      _mm512_mask_storeu_epi16(to + i, opaque, p);
    }
  }
}

#else

// Elsewhere (the browser's WebAssembly) there is no such unit: the plain keyed copy, the same
// contract, for a caller that asks for this path by name.
bool CpuHasMaskedCopy() {
  return false;
}

void CopyMaskedRows(Surface& dst, int x, int y, const Surface& src, const Rect& src_rect) {
  const uint16_t key = src.transparent();
  for (int row = src_rect.top; row < src_rect.bottom; ++row) {
    const uint16_t* from = src.row(row) + src_rect.left;
    uint16_t* to = dst.row(y + row - src_rect.top) + x;
    for (int i = 0; i < src_rect.right - src_rect.left; ++i) {
      if (from[i] != key) to[i] = from[i];
    }
  }
}

#endif

}  // namespace mx
