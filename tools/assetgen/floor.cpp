#include "assetgen/floor.h"

#include <cmath>

#include "assetgen/floor_patterns.h"

namespace mx::assetgen {

namespace {

constexpr int kLevels = 31;

// Light level 1 is almost black, 31 the pattern at full light.
float LevelBrightness(int level) {
  const float t = (level - 1) / float(kLevels - 1);
  return 0.06f + 0.94f * std::pow(t, 1.4f);
}

}  // namespace

Canvas DrawFloorTiles() {
  Canvas out(kTileSize * (kLevels + 1), kTileSize * (kFloorKinds + 1), kBlack);
  for (int kind = 1; kind <= kFloorKinds; ++kind) {
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) {
        const Colour full = FloorPattern(kind, x, y);
        for (int level = 1; level <= kLevels; ++level)
          out.at(kTileSize * level + x, kTileSize * kind + y) =
              ToRgb(full * LevelBrightness(level));
      }
    }
  }
  return out;
}

}  // namespace mx::assetgen
