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

// Scales a pattern into the common range of full-light tones.
float PatternGain(int kind) {
  float sum = 0;
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) sum += Luma(FloorPattern(kind, x, y));
  const float mean = sum / (kTileSize * kTileSize);
  return std::clamp(mean, kLowestLuma, kHighestLuma) / mean;
}

}  // namespace

Canvas DrawFloorTiles() {
  Canvas out(kTileSize * (kLevels + 1), kTileSize * (kFloorKinds + 1), kBlack);
  for (int kind = 1; kind <= kFloorKinds; ++kind) {
    const float gain = PatternGain(kind);
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) {
        const Colour full = FloorPattern(kind, x, y) * gain;
        for (int level = 1; level <= kLevels; ++level)
          out.at(kTileSize * level + x, kTileSize * kind + y) =
              ToRgb(full * LevelBrightness(level));
      }
    }
  }
  return out;
}

}  // namespace mx::assetgen
