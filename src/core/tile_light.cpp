#include "core/tile_light.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace mx {

void LightSet::Add(double light_x, double light_y, double light_intensity) {
  x[count] = light_x;
  y[count] = light_y;
  intensity[count] = light_intensity;
  // Far out a float might not even hold them.
  if (IsNearLight(light_x, light_y, light_intensity)) {
    near_x[count] = static_cast<float>(light_x);
    near_y[count] = static_cast<float>(light_y);
    scale[count] = static_cast<float>(512.0 * light_intensity);
  }
  if (light_intensity < 0.0) stop_from = count + 1;
  ++count;
}

// Wider vectors where the processor has them; the same operations in the same order on each.
#if defined(__x86_64__)
#define MX_WIDEST_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define MX_WIDEST_VECTORS
#endif

namespace {

#define MX_INLINE inline __attribute__((always_inline))

// One lane a tile. Written as vectors so every operation is one for all eight tiles. The
// helpers hand vectors back through references: a vector returned by value would take a
// different calling convention in each clone.
using Floats = float __attribute__((vector_size(4 * kTileBlock)));
using Ints = int32_t __attribute__((vector_size(4 * kTileBlock)));
using Doubles = double __attribute__((vector_size(8 * kTileBlock)));
using Longs = int64_t __attribute__((vector_size(8 * kTileBlock)));

template <typename Vector, typename Scalar>
MX_INLINE void Load(Vector& v, const Scalar* p) {
  __builtin_memcpy(&v, p, sizeof v);
}

template <typename Vector>
MX_INLINE void TakeSquareRoots(Vector& v) {
  for (int t = 0; t < kTileBlock; ++t) v[t] = std::sqrt(v[t]);
}

MX_INLINE void DropSigns(Floats& v) {
  v = reinterpret_cast<Floats>(reinterpret_cast<Ints>(v) & 0x7fffffff);
}

// RoundHalfEven in arithmetic a vector unit can do: NaN to 0, saturation at the int limits,
// then adding and taking away 2^52 leaves the nearest whole number, halves to the even one.
MX_INLINE void RoundTerms(Doubles& v) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kShift = 0x1p52;
  const Doubles zero = {};
  v = v != v ? zero : v;
  v = v < kMin ? zero + kMin : v;
  v = v > kMax ? zero + kMax : v;
  const Doubles up = (v + kShift) - kShift;
  const Doubles down = (v - kShift) + kShift;
  v = v >= 0.0 ? up : down;
}

// The terms of light k by the formula itself.
MX_INLINE void FindExactTerms(Doubles& terms, const TileBlock& tiles, const LightSet& lights,
                              int k) {
  Doubles dx, dy;
  Load(dx, tiles.x);
  Load(dy, tiles.y);
  dx = lights.x[k] - dx;
  dy = lights.y[k] - dy;
  Doubles d = dx * dx + dy * dy;
  TakeSquareRoots(d);
  terms = 512.0 / (d + 0.0001) * lights.intensity[k];
  RoundTerms(terms);
}

// Every fourth light, once only adding lights are left: is each sum at least `enough`?
MX_INLINE bool CanStop(int k, int stop_from, const Doubles& sums, double enough) {
  if (k + 1 < stop_from || (k & 3) != 3) return false;
  double least = sums[0];
  for (int t = 1; t < kTileBlock; ++t) least = sums[t] < least ? sums[t] : least;
  return least >= enough;
}

MX_INLINE bool Any(const Ints& mask) {
  // Halves folded together, so the lanes are not read one by one.
  uint64_t quads[kTileBlock / 2];
  __builtin_memcpy(quads, &mask, sizeof quads);
  uint64_t any = 0;
  for (uint64_t q : quads) any |= q;
  return any != 0;
}

}  // namespace

MX_WIDEST_VECTORS void AddTileLights(const TileBlock& tiles, const LightSet& lights, double enough,
                                     double* sums) {
  Doubles s, terms;
  Load(s, sums);
  for (int k = 0; k < lights.count; ++k) {
    FindExactTerms(terms, tiles, lights, k);
    s += terms;
    if (CanStop(k, lights.stop_from, s, enough)) break;
  }
  __builtin_memcpy(sums, &s, sizeof s);
}

namespace {

// Single precision finds w = scale / (sqrt(s) + 0.0001f), s = dx*dx+dy*dy exact. Each of the
// four roundings in the formula (0.0001 and sqrt together, add, divide, multiply) and in w
// (0.0001f and sqrt together, add, scale, divide) is within a relative 2^-53 or 2^-24, so the
// formula's value lies within |w| * 4.0001 * 2^-24 of w, inside |w| * 2^-21. With r the
// nearest whole number to w, 0.5f - |w - r| is exact (or, for |w| < 1/4, far above the
// bound), so when it beats the bound the formula's value rounds to r too. Past |w| = 2^20 the
// bound is at least 0.5 and no term is taken as sure; below, fifty sure terms fit an int.
MX_INLINE void FindNearTerms(Floats& rounded, Ints& sure, const Floats& tile_x,
                             const Floats& tile_y, const LightSet& lights, int k) {
  constexpr float kRoundingShift = 0x1.8p23f;  // whole numbers, halves to even, for |w| < 2^22
  constexpr float kErrorBound = 0x1p-21f;
  const Floats dx = lights.near_x[k] - tile_x;
  const Floats dy = lights.near_y[k] - tile_y;
  Floats d = dx * dx + dy * dy;
  TakeSquareRoots(d);
  Floats w = lights.scale[k] / (d + 0.0001f);
  const Floats r = (w + kRoundingShift) - kRoundingShift;
  Floats off_whole = w - r;
  DropSigns(off_whole);
  DropSigns(w);
  sure = 0.5f - off_whole > w * kErrorBound;
  rounded = sure ? r : Floats{};
}

// The rare block with an unsure term: every light again, the formula where single precision
// is not sure.
MX_INLINE void AddNearTileLightsCarefully(const TileBlock& tiles, const LightSet& lights,
                                          double enough, double* sums) {
  Floats tile_x, tile_y, rounded;
  Ints sure;
  Doubles s, exact;
  Load(tile_x, tiles.near_x);
  Load(tile_y, tiles.near_y);
  Load(s, sums);
  for (int k = 0; k < lights.count; ++k) {
    FindNearTerms(rounded, sure, tile_x, tile_y, lights, k);
    s += __builtin_convertvector(rounded, Doubles);
    if (Any(~sure)) {
      FindExactTerms(exact, tiles, lights, k);
      s += __builtin_convertvector(sure, Longs) == 0 ? exact : Doubles{};
    }
    if (CanStop(k, lights.stop_from, s, enough)) break;
  }
  __builtin_memcpy(sums, &s, sizeof s);
}

}  // namespace

// Sure terms summed as ints, the early stop against what each sum still needs; any unsure term
// sends the block to the careful sum.
MX_WIDEST_VECTORS void AddNearTileLights(const TileBlock& tiles, const LightSet& lights,
                                         double enough, double* sums) {
  // Beyond what fifty sure terms can reach, so never met.
  constexpr double kOutOfReach = 0x1p30;
  Doubles base, still_needed;
  Load(base, sums);
  still_needed = enough - base;
  still_needed = still_needed > kOutOfReach ? Doubles{} + kOutOfReach : still_needed;
  still_needed = still_needed < -kOutOfReach ? Doubles{} - kOutOfReach : still_needed;
  const Ints needed = __builtin_convertvector(still_needed, Ints);
  Floats tile_x, tile_y, rounded;
  Load(tile_x, tiles.near_x);
  Load(tile_y, tiles.near_y);
  Ints sure, whole = {}, unsure = {};
  for (int k = 0; k < lights.count; ++k) {
    FindNearTerms(rounded, sure, tile_x, tile_y, lights, k);
    whole += __builtin_convertvector(rounded, Ints);
    unsure |= ~sure;
    if (k + 1 >= lights.stop_from && (k & 3) == 3 && !Any(whole < needed)) break;
  }
  if (Any(unsure)) return AddNearTileLightsCarefully(tiles, lights, enough, sums);
  const Doubles total = base + __builtin_convertvector(whole, Doubles);
  __builtin_memcpy(sums, &total, sizeof total);
}

}  // namespace mx
