// Sixteen pixels a vector, for processors that have 256-bit integer vectors; chosen at run
// time. As with eight: every vector of a row is worked out before any is stored.
#include "platform/keyed_rows.h"
#include "platform/pixel_vectors.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mx {

#if defined(__x86_64__)

bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

namespace {

constexpr int kLanes = 16;

MX_AVX2 __m256i Keyed(__m256i p, __m256i d, __m256i key) {
  MX_IN_REGISTER(p);
  return _mm256_blendv_epi8(p, d, _mm256_cmpeq_epi16(p, key));
}

// The same in 128 bits, the lanes set in `keep` left as they are too.
MX_AVX2 __m128i Keyed8(__m128i p, __m128i d, __m128i key, __m128i keep) {
  MX_IN_REGISTER(p);
  return _mm_blendv_epi8(p, d, _mm_or_si128(_mm_cmpeq_epi16(p, key), keep));
}

// `rows` rows of at most eight pixels, each with room for eight: one 128-bit select a row whose
// lanes past the width keep what lies there.
MX_AVX2 void KeyedEightRows(const uint16_t* from, uint16_t* to, std::ptrdiff_t from_pitch,
                            std::ptrdiff_t to_pitch, int rows, __m128i key, __m128i keep) {
  for (int r = 0; r < rows; ++r, from += from_pitch, to += to_pitch) {
    Store8(to, Keyed8(Load8(from), Load8(to), key, keep));
  }
}

// Rows of at most eight pixels: eight at a time where there is room (a few pixels past the row,
// inside the pictures), the last rows of a picture a pixel at a time.
MX_AVX2 void EightRows(const KeyedRows& c) {
  const int rows = RowsWithRoom(c, 8);
  KeyedEightRows(c.from, c.to, c.from_pitch, c.to_pitch, rows, _mm_set1_epi16(short(c.key)),
                 LanesPast8(c.width));
  CopyKeyedPlain(c, rows);
}

// The same for rows of at most sixteen pixels.
MX_AVX2 void SixteenRows(const KeyedRows& c) {
  const __m256i key = _mm256_set1_epi16(short(c.key));
  const __m256i keep = LanesPast16(c.width);
  const int rows = RowsWithRoom(c, kLanes);
  RowPair row(c);
  for (int r = 0; r < rows; ++r, row.Next()) {
    __m256i p = Load16(row.from);
    MX_IN_REGISTER(p);
    const __m256i hole = _mm256_or_si256(_mm256_cmpeq_epi16(p, key), keep);
    Store16(row.to, _mm256_blendv_epi8(p, Load16(row.to), hole));
  }
  CopyKeyedPlain(c, rows);
}

// Rows of 17 to 32 pixels: two vectors, the second ending at the row's end.
MX_AVX2 void TwoVectorRows(const KeyedRows& c) {
  const __m256i key = _mm256_set1_epi16(short(c.key));
  const int last = c.width - kLanes;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    const __m256i first = Keyed(Load16(row.from), Load16(row.to), key);
    const __m256i second = Keyed(Load16(row.from + last), Load16(row.to + last), key);
    Store16(row.to, first);
    Store16(row.to + last, second);
  }
}

// Wider rows: the last vector first, stored after the rest.
MX_AVX2 void WideRows(const KeyedRows& c) {
  const __m256i key = _mm256_set1_epi16(short(c.key));
  const int last = c.width - kLanes;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    const __m256i tail = Keyed(Load16(row.from + last), Load16(row.to + last), key);
    for (int i = 0; i < last; i += kLanes)
      Store16(row.to + i, Keyed(Load16(row.from + i), Load16(row.to + i), key));
    Store16(row.to + last, tail);
  }
}

// Rows of 17 to 24 pixels: sixteen, then eight ending at the row's end.
MX_AVX2 void SixteenAndEightRows(const KeyedRows& c) {
  const __m256i key = _mm256_set1_epi16(short(c.key));
  const __m128i key8 = _mm_set1_epi16(short(c.key));
  const int last = c.width - 8;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    const __m256i first = Keyed(Load16(row.from), Load16(row.to), key);
    __m128i p = Load8(row.from + last);
    MX_IN_REGISTER(p);
    const __m128i second = _mm_blendv_epi8(p, Load8(row.to + last), _mm_cmpeq_epi16(p, key8));
    Store16(row.to, first);
    Store8(row.to + last, second);
  }
}

}  // namespace

MX_AVX2 void CopyNarrowSideBySideAvx2(const KeyedRows& c, const KeyedJob* jobs, int count) {
  const __m128i key8 = _mm_set1_epi16(short(c.key));
  const __m128i keep8 = LanesPast8(c.width);
  const __m256i key = _mm256_set1_epi16(short(c.key));
  const __m256i keep = _mm256_broadcastsi128_si256(keep8);
  const std::ptrdiff_t from_pitch = c.from_pitch, to_pitch = c.to_pitch;
  int j = 0;
  while (j < count) {
    const uint16_t* from = jobs[j].from;
    uint16_t* to = jobs[j].to;
    if (j + 1 < count && jobs[j + 1].to == to + 8) {
      // Both copies' eight pixels, the second's in the upper half.
      const uint16_t* next = jobs[j + 1].from;
      for (int r = 0; r < c.height; ++r, from += from_pitch, next += from_pitch, to += to_pitch) {
        __m256i p = _mm256_inserti128_si256(_mm256_castsi128_si256(Load8(from)), Load8(next), 1);
        MX_IN_REGISTER(p);
        const __m256i hole = _mm256_or_si256(_mm256_cmpeq_epi16(p, key), keep);
        Store16(to, _mm256_blendv_epi8(p, Load16(to), hole));
      }
      j += 2;
      continue;
    }
    KeyedEightRows(from, to, from_pitch, to_pitch, c.height, key8, keep8);
    ++j;
  }
}

MX_AVX2 void CopyKeyedAvx2(const KeyedRows& c) {
  if (c.width <= 8) return EightRows(c);
  if (c.width <= kLanes) return SixteenRows(c);
  if (c.width <= kLanes + 8) return SixteenAndEightRows(c);
  if (c.width <= 2 * kLanes) return TwoVectorRows(c);
  WideRows(c);
}

#else

bool CpuHasAvx2() {
  return false;
}

void CopyKeyedAvx2(const KeyedRows& c) {
  CopyKeyedPlain(c, 0);
}

void CopyNarrowSideBySideAvx2(const KeyedRows& c, const KeyedJob* jobs, int count) {
  CopyNarrowSideBySide(c, jobs, count);
}

#endif

}  // namespace mx
