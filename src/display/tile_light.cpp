#include "display/tile_light.h"

#include <cmath>
#include <limits>

namespace mx {

namespace {

// RoundHalfEven in arithmetic a vector unit can do: NaN to 0, saturation at the int limits,
// then adding and taking away 2^52 leaves the nearest whole number, halves to the even one.
inline double RoundedTerm(double v) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kShift = 0x1p52;
  v = v != v ? 0.0 : v;
  v = v < kMin ? kMin : v;
  v = v > kMax ? kMax : v;
  const double up = (v + kShift) - kShift;
  const double down = (v - kShift) + kShift;
  return v >= 0.0 ? up : down;
}

}  // namespace

// Wider vectors where the processor has them; the same operations in the same order on each.
#if defined(__x86_64__)
#define MX_WIDEST_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define MX_WIDEST_VECTORS
#endif

MX_WIDEST_VECTORS void SumTileLights(const double* tile_x, const double* tile_y,
                                     const double* light_x, const double* light_y,
                                     const double* intensity, int lights, int stop_from,
                                     double enough, double* sums) {
  double s[kTileBlock] = {};
  for (int k = 0; k < lights; ++k) {
    for (int t = 0; t < kTileBlock; ++t) {
      const double dx = light_x[k] - tile_x[t];
      const double dy = light_y[k] - tile_y[t];
      const double d = std::sqrt(dx * dx + dy * dy);
      s[t] += RoundedTerm(512.0 / (d + 0.0001) * intensity[k]);
    }
    if (k + 1 >= stop_from && (k & 3) == 3) {
      double least = s[0];
      for (int t = 1; t < kTileBlock; ++t) least = s[t] < least ? s[t] : least;
      if (least >= enough) break;
    }
  }
  for (int t = 0; t < kTileBlock; ++t) sums[t] = s[t];
}

}  // namespace mx
