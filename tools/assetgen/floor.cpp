#include "assetgen/floor.h"

#include <algorithm>
#include <cmath>

#include "assetgen/floor_patterns.h"

namespace mx::assetgen {

namespace {

constexpr int kLevels = 31;
// At full light every pattern has about the same mean tone, a mid one: bright enough to show its
// detail, dark enough that the green texts and the rims read on it where the lights pool.
constexpr float kLowestLuma = 100;
constexpr float kHighestLuma = 128;

// Light level 1 is almost black, 31 a little below the pattern's full light. The board mostly
// lies in levels 10 to 15, which the gentle curve keeps well visible.
float LevelBrightness(int level) {
  const float t = (level - 1) / float(kLevels - 1);
  return 0.036f + 0.864f * std::pow(t, 0.9f);
}

float Luma(Colour c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Behind the board a floor must stay a ground: a pattern whose tones spread wider than this
// (checkers, bricks) is pulled towards its own mean colour, so stones and rims stand out on it
// at every light level.
constexpr float kCalmSpread = 24;

struct Tone {
  float gain;  // scales the pattern into the common range of full-light tones
  Colour mean;
  float calm;  // how much of the pattern's own contrast is kept
};

Tone PatternTone(int kind) {
  float sum = 0, squares = 0;
  Colour mean_colour;
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) {
      const Colour c = FloorPattern(kind, x, y);
      sum += Luma(c);
      squares += Luma(c) * Luma(c);
      mean_colour = mean_colour + c * (1.0f / (kTileSize * kTileSize));
    }
  const float n = kTileSize * kTileSize;
  const float mean = sum / n;
  const float spread = std::sqrt(std::max(0.0f, squares / n - mean * mean));
  return {std::clamp(mean, kLowestLuma, kHighestLuma) / mean, mean_colour,
          std::min(1.0f, kCalmSpread / std::max(spread, 1e-3f))};
}

}  // namespace

Canvas DrawFloorTiles() {
  Canvas out(kTileSize * (kLevels + 1), kTileSize * (kFloorKinds + 1), kBlack);
  for (int kind = 1; kind <= kFloorKinds; ++kind) {
    const Tone tone = PatternTone(kind);
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) {
        const Colour calm = Mix(tone.mean, FloorPattern(kind, x, y), tone.calm);
        const Colour full = calm * tone.gain;
        for (int level = 1; level <= kLevels; ++level)
          out.at(kTileSize * level + x, kTileSize * kind + y) =
              ToRgb(full * LevelBrightness(level));
      }
    }
  }
  return out;
}

}  // namespace mx::assetgen
