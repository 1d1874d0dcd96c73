#include "platform/masked_copy.h"

#include <immintrin.h>

namespace mx {

bool CpuHasMaskedCopy() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f");
}

__attribute__((target("avx512f,avx512bw"))) void CopyMaskedRows(Surface& dst, int x, int y,
                                                                const Surface& src,
                                                                const Rect& src_rect) {
  const int w = src_rect.right - src_rect.left;
  const __m512i key = _mm512_set1_epi16(short(src.transparent()));
  for (int row = src_rect.top; row < src_rect.bottom; ++row) {
    const uint16_t* from = src.row(row) + src_rect.left;
    uint16_t* to = dst.row(y + row - src_rect.top) + x;
    // Lanes past the row's end are masked off: neither read nor written.
    for (int i = 0; i < w; i += 32) {
      const int left_over = w - i;
      const __mmask32 lanes = left_over >= 32 ? ~__mmask32(0) : (__mmask32(1) << left_over) - 1;
      const __m512i p = _mm512_maskz_loadu_epi16(lanes, from + i);
      const __mmask32 opaque = _mm512_mask_cmpneq_epi16_mask(lanes, p, key);
      _mm512_mask_storeu_epi16(to + i, opaque, p);
    }
  }
}

}  // namespace mx
