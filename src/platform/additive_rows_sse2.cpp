// Eight pixels a vector; as in the keyed copy, a row's last vector is worked out before the
// rest are stored.
#include <emmintrin.h>

#include "platform/additive_rows.h"
#include "platform/pixel_vectors.h"

namespace mx {

void AddRowsPlain(const KeyedRows& c, int first, int scale, bool skip) {
  for (int row = first; row < c.height; ++row) {
    const uint16_t* from = c.from + row * c.from_pitch;
    uint16_t* to = c.to + row * c.to_pitch;
    for (int i = 0; i < c.width; ++i) {
      if (!(skip && from[i] == c.key)) to[i] = AddPixel(from[i], to[i], scale);
    }
  }
}

namespace {

constexpr int kLanes = 8;

struct Sum {
  __m128i scale, key, skip;  // skip: all ones where transparent pixels are left out

  // Each channel times the strength, plus 127, stays below 2^14, where (v * 0x8081) >> 23 is
  // v / 255. Lanes set in `keep` (and holes, when skipped) keep what lies there.
  __m128i operator()(__m128i p, __m128i q, __m128i keep) const {
    const __m128i round = _mm_set1_epi16(127), magic = _mm_set1_epi16(short(0x8081));
    const __m128i six = _mm_set1_epi16(63), five = _mm_set1_epi16(31);
    auto scaled = [&](__m128i v) {
      return _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(v, scale), round), magic),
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
    const __m128i hole = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi16(p, key), skip), keep);
    return _mm_or_si128(_mm_and_si128(hole, q), _mm_andnot_si128(hole, sum));
  }
};

// Rows at most one vector wide: one masked sum a row, reaching past the row inside the
// pictures; the last rows of a picture a pixel at a time.
void NarrowRows(const KeyedRows& c, const Sum& sum, int scale, bool skip) {
  const __m128i keep = LanesPast8(c.width);
  const int rows = RowsWithRoom(c, kLanes);
  RowPair row(c);
  for (int r = 0; r < rows; ++r, row.Next()) {
    Store8(row.to, sum(Load8(row.from), Load8(row.to), keep));
  }
  if (rows < c.height) AddRowsPlain(c, rows, scale, skip);
}

void WideRows(const KeyedRows& c, const Sum& sum) {
  const __m128i none = _mm_setzero_si128();
  const int last = c.width - kLanes;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    const __m128i tail = sum(Load8(row.from + last), Load8(row.to + last), none);
    for (int i = 0; i < last; i += kLanes)
      Store8(row.to + i, sum(Load8(row.from + i), Load8(row.to + i), none));
    Store8(row.to + last, tail);
  }
}

}  // namespace

void AddRowsSse2(const KeyedRows& c, int scale, bool skip) {
  const Sum sum{_mm_set1_epi16(short(scale)), _mm_set1_epi16(short(c.key)),
                skip ? _mm_set1_epi16(-1) : _mm_setzero_si128()};
  if (c.width < kLanes) return NarrowRows(c, sum, scale, skip);
  WideRows(c, sum);
}

}  // namespace mx
