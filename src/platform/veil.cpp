// Halving is not idempotent, so a row's overlapping last vector is worked out from the pixels
// as they were, before the rest are stored.
#include "platform/veil.h"

#include <emmintrin.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mx {

namespace {

// Scalar fallback for rows too narrow to hold one vector.
void DarkenPlain(uint16_t* row, int n) {
  for (int i = 0; i < n; ++i) row[i] = uint16_t((row[i] >> 1) & kHalfKeep);
}

}  // namespace

void DarkenSse2(const Veil& v) {
  const __m128i keep = _mm_set1_epi16(short(kHalfKeep));
  auto half = [&](const uint16_t* p) {
    // Shifts each 16-bit pixel by itself: white 0xFFFF becomes 0x7FFF, and the mask leaves 0x7BEF,
    // channels 15, 31 and 15. The load is unaligned because a row may start at any pixel.
    return _mm_and_si128(_mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), 1),
                         keep);
  };
  uint16_t* row = v.first;
  for (int r = 0; r < v.height; ++r, row += v.pitch) {
    if (v.width < 8) {
      DarkenPlain(row, v.width);
      continue;
    }
    const int last = v.width - 8;
    // At width 20 the loop stores pixels 0 to 15 and the tail 12 to 19. Loading the tail first
    // means pixels 12 to 15 are halved once, not twice.
    const __m128i tail = half(row + last);
    for (int i = 0; i < last; i += 8) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), half(row + i));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + last), tail);
  }
}

#if defined(__x86_64__)

__attribute__((target("avx2"))) void DarkenAvx2(const Veil& v) {
  // Below 16 pixels `last` would be negative and the tail would start before the row.
  if (v.width < 16) return DarkenSse2(v);
  const __m256i keep = _mm256_set1_epi16(short(kHalfKeep));
  const int last = v.width - 16;
  uint16_t* row = v.first;
  for (int r = 0; r < v.height; ++r, row += v.pitch) {
    const __m256i tail = _mm256_and_si256(
        _mm256_srli_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + last)), 1),
        keep);
    // Since i stays below `last`, a full vector at i never reaches past the row's end.
    for (int i = 0; i < last; i += 16) {
      const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i),
                          _mm256_and_si256(_mm256_srli_epi16(p, 1), keep));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + last), tail);
  }
}

#else

void DarkenAvx2(const Veil& v) {
  DarkenSse2(v);
}

#endif

}  // namespace mx
