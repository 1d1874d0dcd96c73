// Our own seeded randomness: the same seed gives the same pictures on every machine.
#pragma once

#include <cstdint>

namespace mx::assetgen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // Uniform in [0, 1).
  float Unit();
  // Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

 private:
  uint64_t state_;
};

// A fixed pseudo-random value in [0, 1) for a lattice point.
float Hash01(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1) that repeats every `period` lattice cells in x and y.
float TilingNoise(float x, float y, int period, uint32_t seed);

// As TilingNoise with different periods across and down, for streaky grain.
float TilingNoiseXY(float x, float y, int period_x, int period_y, uint32_t seed);

// Several octaves of tiling noise; the picture repeats every `period` units of x and y,
// the first octave having `cells` lattice cells per period.
float TilingFbm(float x, float y, float period, int cells, int octaves, uint32_t seed);

// Ordered-dither threshold in [0, 1) for a pixel.
float Bayer4(int x, int y);

}  // namespace mx::assetgen
