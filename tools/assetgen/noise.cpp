/*
 * Produces repeatable pseudo-random numbers and textures. Rng steps a sequential stream, while
 * Hash01 is stateless, so a lattice point has the same value in whatever order pixels are drawn.
 * The tiling functions blend hashed lattice corners, and TilingFbm sums such layers.
 */
#include "assetgen/noise.h"

#include <cmath>

namespace mx::assetgen {

uint64_t Rng::Next() {
  // SplitMix64: small, fast and fully defined by its seed.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Rng::Unit() {
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
  // rounding cannot reach 1.
  return float(Next() >> 40) / float(1ull << 24);
}

float Hash01(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return float(h >> 8) / float(1u << 24);
}

namespace {

int Wrap(int v, int period) {
  // The remainder keeps the sign of v, so a second step lifts it: -1 with period 8 gives -1 + 8 =
  // 7.
  return ((v % period) + period) % period;
}

float Fade(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

float TilingNoise(float x, float y, int period, uint32_t seed) {
  return TilingNoiseXY(x, y, period, period, seed);
}

float TilingNoiseXY(float x, float y, int period_x, int period_y, uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = Fade(x - x0), fy = Fade(y - y0);
  auto at = [&](int dx, int dy) {
    return Hash01(Wrap(x0 + dx, period_x), Wrap(y0 + dy, period_y), seed);
  };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
  return top + (bottom - top) * fy;
}

float TilingFbm(float x, float y, float period, int cells, int octaves, uint32_t seed) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    const int n = cells << o;
    // Doubling the cells per octave keeps the count whole, so x = period lands on n, which wraps
    // to 0.
    sum += amplitude * TilingNoise(x / period * n, y / period * n, n, seed + 101u * o);
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

float Bayer4(int x, int y) {
  static constexpr int kMatrix[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kMatrix[y & 3][x & 3] + 0.5f) / 16.0f;
}

}  // namespace mx::assetgen
