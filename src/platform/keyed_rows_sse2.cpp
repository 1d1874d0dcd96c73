// Eight pixels a vector. Every vector of a row is worked out from the destination as it was
// before any of them is stored: the row's last vector overlaps the one before it, and loading
// what was just stored there would stall on every row. Where they overlap both hold the same.
#include <emmintrin.h>

#include "platform/keyed_rows.h"
#include "platform/pixel_vectors.h"

namespace mx {

namespace {

constexpr int kLanes = 8;

// The source where it is neither the key nor a lane to keep, else what lies there.
__m128i Keyed(__m128i p, __m128i d, __m128i key, __m128i keep) {
  MX_IN_REGISTER(p);
  const __m128i hole = _mm_or_si128(_mm_cmpeq_epi16(p, key), keep);
  return _mm_or_si128(_mm_and_si128(hole, d), _mm_andnot_si128(hole, p));
}

// `rows` rows at most one vector wide, each with room for a whole vector: lanes past the width
// keep what lies there, so each row is a single load, select and store.
void KeyedNarrowRows(const uint16_t* from, uint16_t* to, std::ptrdiff_t from_pitch,
                     std::ptrdiff_t to_pitch, int rows, __m128i key, __m128i keep) {
  for (int r = 0; r < rows; ++r, from += from_pitch, to += to_pitch) {
    Store8(to, Keyed(Load8(from), Load8(to), key, keep));
  }
}

// Rows at most one vector wide: a vector a row where there is room (a few pixels past the row,
// inside the pictures), the last rows of a picture a pixel at a time.
void NarrowRows(const KeyedRows& c) {
  const int rows = RowsWithRoom(c, kLanes);
  KeyedNarrowRows(c.from, c.to, c.from_pitch, c.to_pitch, rows, _mm_set1_epi16(short(c.key)),
                  LanesPast8(c.width));
  CopyKeyedPlain(c, rows);
}

// Rows of N vectors, the last one ending at the row's end.
template <int N>
void RowsOf(const KeyedRows& c) {
  const __m128i key = _mm_set1_epi16(short(c.key)), none = _mm_setzero_si128();
  const int last = c.width - kLanes;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    __m128i out[N];
    for (int i = 0; i < N - 1; ++i) {
      out[i] = Keyed(Load8(row.from + i * kLanes), Load8(row.to + i * kLanes), key, none);
    }
    out[N - 1] = Keyed(Load8(row.from + last), Load8(row.to + last), key, none);
    for (int i = 0; i < N - 1; ++i) Store8(row.to + i * kLanes, out[i]);
    Store8(row.to + last, out[N - 1]);
  }
}

// Wider rows: the last vector first, stored after the rest.
void WideRows(const KeyedRows& c) {
  const __m128i key = _mm_set1_epi16(short(c.key)), none = _mm_setzero_si128();
  const int last = c.width - kLanes;
  RowPair row(c);
  for (int r = 0, rows = c.height; r < rows; ++r, row.Next()) {
    const __m128i tail = Keyed(Load8(row.from + last), Load8(row.to + last), key, none);
    for (int i = 0; i < last; i += kLanes) {
      Store8(row.to + i, Keyed(Load8(row.from + i), Load8(row.to + i), key, none));
    }
    Store8(row.to + last, tail);
  }
}

}  // namespace

void CopyNarrowSideBySide(const KeyedRows& c, const KeyedJob* jobs, int count) {
  const __m128i key = _mm_set1_epi16(short(c.key));
  const __m128i keep = LanesPast8(c.width);
  // Read once: the stores could be to anything, as far as the compiler knows.
  const std::ptrdiff_t from_pitch = c.from_pitch, to_pitch = c.to_pitch;
  const int height = c.height;
  // Copy by copy: a copy's rows lie on different lines, so their reads wait side by side.
  for (int j = 0; j < count; ++j) {
    KeyedNarrowRows(jobs[j].from, jobs[j].to, from_pitch, to_pitch, height, key, keep);
  }
}

void CopyKeyedSse2(const KeyedRows& c) {
  if (c.width <= kLanes) return NarrowRows(c);
  if (c.width <= 2 * kLanes) return RowsOf<2>(c);
  if (c.width <= 3 * kLanes) return RowsOf<3>(c);
  if (c.width <= 4 * kLanes) return RowsOf<4>(c);
  WideRows(c);
}

}  // namespace mx
