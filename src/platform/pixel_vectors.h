// Whole unaligned vectors of 16-bit pixels in and out, for the row loops of the copies and
// draws: eight pixels (every x86-64, and the browser's 128-bit vectors) and, where the processor
// has them, sixteen.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Keeps a loaded vector in a register. A source vector is used twice (compared with the key,
// then selected), and the compiler would read it from memory again for the second use; a row
// waits on its loads.
#if defined(__x86_64__)
#define MX_IN_REGISTER(v) __asm__("" : "+x"(v))
#else
#define MX_IN_REGISTER(v) ((void)0)
#endif

namespace mx {

inline __m128i Load8(const uint16_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store8(uint16_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// All ones in the lanes at and past `width`: the lanes a row narrower than the vector leaves as
// they are.
inline __m128i LanesPast8(int width) {
  return _mm_cmpgt_epi16(_mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), _mm_set1_epi16(short(width - 1)));
}

#if defined(__x86_64__)

#define MX_AVX2 __attribute__((target("avx2")))

MX_AVX2 inline __m256i Load16(const uint16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

MX_AVX2 inline void Store16(uint16_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

MX_AVX2 inline __m256i LanesPast16(int width) {
  return _mm256_cmpgt_epi16(_mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                            _mm256_set1_epi16(short(width - 1)));
}

#endif

}  // namespace mx
