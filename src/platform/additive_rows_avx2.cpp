// Sixteen pixels a vector, for processors that have 256-bit integer vectors; chosen at run
// time.
#include "platform/additive_rows.h"
#include "platform/pixel_vectors.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mx {

#if defined(__x86_64__)

namespace {

constexpr int kLanes = 16;

// One draw's constants, spread over the sixteen lanes. `skip` is all ones or all zeros, so the
// mask in Add needs no branch.
struct Sum {
  __m256i scale, key, skip;
};

// As the eight-pixel sum: (v * 0x8081) >> 23 is v / 255 below 2^14.
MX_AVX2 __m256i Scaled(__m256i v, __m256i scale) {
  // The high-half multiply is a shift by 16, and 7 more make 23. The largest input is 63 * 255 +
  // 127 = 16192. A green of 40 at scale 128 gives 5247, which comes out as 20.
  const __m256i round = _mm256_set1_epi16(127), magic = _mm256_set1_epi16(short(0x8081));
  return _mm256_srli_epi16(
      _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(v, scale), round), magic), 7);
}

MX_AVX2 __m256i Add(const Sum& s, __m256i p, __m256i q, __m256i keep) {
  const __m256i six = _mm256_set1_epi16(63), five = _mm256_set1_epi16(31);
  const __m256i r = _mm256_min_epi16(
      _mm256_add_epi16(_mm256_srli_epi16(q, 11), Scaled(_mm256_srli_epi16(p, 11), s.scale)), five);
  const __m256i g = _mm256_min_epi16(
      _mm256_add_epi16(_mm256_and_si256(_mm256_srli_epi16(q, 5), six),
                       Scaled(_mm256_and_si256(_mm256_srli_epi16(p, 5), six), s.scale)),
      six);
  const __m256i b = _mm256_min_epi16(
      _mm256_add_epi16(_mm256_and_si256(q, five), Scaled(_mm256_and_si256(p, five), s.scale)),
      five);
  const __m256i sum =
      _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b);
  const __m256i hole =
      _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi16(p, s.key), s.skip), keep);
  // The blend goes by each byte's top bit; where it is set, the target's own pixel q is written
  // back.
  return _mm256_blendv_epi8(sum, q, hole);
}

// Rows at most one vector wide (a 15-pixel glyph): one masked sum a row.
MX_AVX2 void NarrowRows(const KeyedRows& c, const Sum& sum, int scale, bool skip) {
  const __m256i keep = LanesPast16(c.width);
  const int rows = RowsWithRoom(c, kLanes);
  RowPair row(c);
  for (int r = 0; r < rows; ++r, row.Next()) {
    Store16(row.to, Add(sum, Load16(row.from), Load16(row.to), keep));
  }
  // Starts at the first row not yet summed, since a second sum would brighten a row twice.
  if (rows < c.height) AddRowsPlain(c, rows, scale, skip);
}

// Wider rows: the last vector first, stored after the rest.
MX_AVX2 void WideRows(const KeyedRows& c, const Sum& sum) {
  const __m256i none = _mm256_setzero_si256();
  const int last = c.width - kLanes;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    // Worked out from the untouched target. At width 20 the loop stores pixels 0 to 15 and the
    // tail covers 4 to 19, so a later load would add pixels 4 to 15 twice.
    const __m256i tail = Add(sum, Load16(row.from + last), Load16(row.to + last), none);
    for (int i = 0; i < last; i += kLanes) {
      Store16(row.to + i, Add(sum, Load16(row.from + i), Load16(row.to + i), none));
    }
    Store16(row.to + last, tail);
  }
}

}  // namespace

MX_AVX2 void AddRowsAvx2(const KeyedRows& c, int scale, bool skip) {
  const Sum sum{_mm256_set1_epi16(short(scale)), _mm256_set1_epi16(short(c.key)),
                skip ? _mm256_set1_epi16(-1) : _mm256_setzero_si256()};
  // A narrower row must not reach WideRows, where `last` would turn negative and point before the
  // row.
  if (c.width <= kLanes) return NarrowRows(c, sum, scale, skip);
  WideRows(c, sum);
}

#else

void AddRowsAvx2(const KeyedRows& c, int scale, bool skip) {
  AddRowsPlain(c, 0, scale, skip);
}

#endif

}  // namespace mx
