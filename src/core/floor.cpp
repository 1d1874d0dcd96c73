#include "core/floor.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "core/tile_light.h"

namespace mx {

namespace {

constexpr int kFloorColumns = 30;
constexpr int kFloorRows = 28;
constexpr int kTileKinds = 13;
constexpr int kDarkest = 1;
constexpr int kBrightest = 31;

}  // namespace

int RoundHalfEven(double v) {
  // nearbyint rounds halves to even in the default rounding mode, which nothing here changes; it
  // is several times faster than rounding by hand in the light sum. Saturates instead of
  // overflowing.
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (std::isnan(v)) return 0;
  if (v <= kMin) return std::numeric_limits<int>::min();
  if (v >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(std::nearbyint(v));
}

void BuildFloorTiles(World& g) {
  const int kind = g.Random.Between(1, kTileKinds);
  for (int i = 1; i <= kFloorColumns; ++i) {
    for (int j = 1; j <= kFloorRows; ++j) {
      // A second build without a reset in between would run past the table; the rest is dropped.
      if (g.FloorTileCount >= kMaxFloorTiles) return;
      FloorTile& tile = g.FloorTiles[++g.FloorTileCount];
      tile.X = 20 * i + 10;
      tile.Y = 20 * j + 10;
      tile.Kind = kind;
    }
  }
}

void ComputeTileLight(const World& g, FrameOut& out, int n) {
  if (n < 1 || n > kMaxFloorTiles) return;
  const FloorTile& tile = g.FloorTiles[n];
  // 64 bits: fifty lights sitting on a tile corner at full brightness would overflow 32.
  int64_t sum = 0;
  const int lights = out.LightCount < kMaxLights ? out.LightCount : kMaxLights;
  for (int k = 1; k <= lights; ++k) {
    const LightSource& light = out.LightList[k];
    const double dx = double(light.X) - tile.X;
    const double dy = double(light.Y) - tile.Y;
    const double d = std::sqrt(dx * dx + dy * dy);
    sum += RoundHalfEven(512.0 / (d + 0.0001) * light.Intensity);
  }
  sum -= 10;
  if (sum < kDarkest) sum = kDarkest;
  if (sum > kBrightest) sum = kBrightest;
  out.TileLight[n] = static_cast<int32_t>(sum);
}

void LightFloor(const World& g, FrameOut& out) {
  const int drawn = g.FloorTilesDrawn < kMaxFloorTiles ? g.FloorTilesDrawn : kMaxFloorTiles;
  const int lights = out.LightCount < kMaxLights ? out.LightCount : kMaxLights;
  // Every light for tiles far out. For near tiles single precision takes the lights it can,
  // those that take light away first so the sum may stop early, and the formula the rest.
  LightSet every, near, far;
  for (int k = 1; k <= lights; ++k) {
    const LightSource& light = out.LightList[k];
    every.Add(light.X, light.Y, light.Intensity);
    if (!IsNearLight(light.X, light.Y, light.Intensity)) far.Add(light.X, light.Y, light.Intensity);
  }
  for (const bool taking : {true, false}) {
    for (int k = 1; k <= lights; ++k) {
      const LightSource& light = out.LightList[k];
      // A light of no intensity adds nothing anywhere.
      if (!IsNearLight(light.X, light.Y, light.Intensity) || light.Intensity == 0.0) continue;
      if ((light.Intensity < 0.0) == taking) near.Add(light.X, light.Y, light.Intensity);
    }
  }
  // A sum this high is the brightest level whatever follows.
  constexpr double kEnough = kBrightest + 10 + 1;
  constexpr double kNoStop = std::numeric_limits<double>::infinity();
  for (int n = 1; n <= drawn; n += kTileBlock) {
    TileBlock tiles;
    bool near_tiles = true;
    for (int t = 0; t < kTileBlock; ++t) {
      const FloorTile& tile = g.FloorTiles[n + t <= drawn ? n + t : drawn];
      tiles.x[t] = tile.X;
      tiles.y[t] = tile.Y;
      tiles.near_x[t] = static_cast<float>(tile.X);
      tiles.near_y[t] = static_cast<float>(tile.Y);
      near_tiles = near_tiles && IsNearPlace(tile.X, tile.Y);
    }
    double sums[kTileBlock] = {};
    if (near_tiles) {
      AddTileLights(tiles, far, kNoStop, sums);
      AddNearTileLights(tiles, near, kEnough, sums);
    } else {
      AddTileLights(tiles, every, kEnough, sums);
    }
    for (int t = 0; t < kTileBlock && n + t <= drawn; ++t) {
      // Whole numbers far below 2^53: the double sum is exact.
      double level = sums[t] - 10;
      level = level < kDarkest ? kDarkest : level;
      level = level > kBrightest ? kBrightest : level;
      out.TileLight[n + t] = static_cast<int32_t>(level);
    }
  }
}

void AddLight(const World& g, FrameOut& out, int x, int y, double factor) {
  // The list holds 50 lights; any further light of the same frame is dropped, so the floor is
  // lit by the first 50 and LightCount stays at 50.
  if (out.LightCount >= kMaxLights) return;
  LightSource& light = out.LightList[++out.LightCount];
  light.X = static_cast<int16_t>(x);
  light.Y = static_cast<int16_t>(y);
  light.Intensity = g.Brightness * factor / 25000.0;
}

void AddBoardCornerLights(const World& g, FrameOut& out) {
  constexpr int kLeft = 120, kRight = 580, kTop = 120, kBottom = 480;
  constexpr double kFactor = 3.0;
  AddLight(g, out, kLeft, kTop, kFactor);
  AddLight(g, out, kRight, kTop, kFactor);
  AddLight(g, out, kLeft, kBottom, kFactor);
  AddLight(g, out, kRight, kBottom, kFactor);
}

void StepScreenShake(World& g) {
  if (g.ShakeCountdown <= 0) return;
  g.ShakeCountdown -= 1;
  if (g.ShakeCountdown > 10) g.ShakeCountdown = 10;
  if (g.ShakePrevious == 0) g.ShakePhase = 0.0;
  g.ShakePhase += std::numbers::pi;
  g.ShakePrevious = g.ShakeCountdown;
}

}  // namespace mx
