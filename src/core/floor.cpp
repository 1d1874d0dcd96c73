#include "core/floor.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace mx {

namespace {

constexpr int kFloorColumns = 30;
constexpr int kFloorRows = 28;
constexpr int kTileKinds = 13;
constexpr int kDarkest = 1;
constexpr int kBrightest = 31;

}  // namespace

int RoundHalfEven(double v) {
  // Adding and taking away 2^52 leaves the nearest whole number, halves to the even one, in the
  // default rounding mode, which nothing here changes; a library call would cost the light sum
  // a tenth. Saturates instead of overflowing.
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kShift = 0x1p52;
  if (std::isnan(v)) return 0;
  if (v <= kMin) return std::numeric_limits<int>::min();
  if (v >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(v >= 0.0 ? (v + kShift) - kShift : (v - kShift) + kShift);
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

namespace {

// One light's share of a tile's light level.
int LightTerm(double light_x, double light_y, double intensity, double x, double y) {
  const double dx = light_x - x, dy = light_y - y;
  return RoundHalfEven(512.0 / (std::sqrt(dx * dx + dy * dy) + 0.0001) * intensity);
}

int32_t Level(int64_t sum) {
  sum -= 10;
  return static_cast<int32_t>(sum < kDarkest ? kDarkest : sum > kBrightest ? kBrightest : sum);
}

}  // namespace

void ComputeTileLight(const World& g, FrameOut& out, int n) {
  if (n < 1 || n > kMaxFloorTiles) return;
  const FloorTile& tile = g.FloorTiles[n];
  // 64 bits: fifty lights sitting on a tile corner at full brightness would overflow 32.
  int64_t sum = 0;
  const int lights = out.LightCount < kMaxLights ? out.LightCount : kMaxLights;
  for (int k = 1; k <= lights; ++k) {
    const LightSource& light = out.LightList[k];
    sum += LightTerm(light.X, light.Y, light.Intensity, tile.X, tile.Y);
  }
  out.TileLight[n] = Level(sum);
}

void LightFloor(const World& g, FrameOut& out) {
  const int drawn = g.FloorTilesDrawn < kMaxFloorTiles ? g.FloorTilesDrawn : kMaxFloorTiles;
  const int lights = out.LightCount < kMaxLights ? out.LightCount : kMaxLights;
  // ComputeTileLight for every tile drawn, the lights that take light away first: once only
  // adding ones are left, a tile whose sum reached kEnough is at the brightest level whatever
  // follows. Whole numbers: the order does not change a sum.
  const LightSource* order[kMaxLights];
  int count = 0, taking = 0;
  for (const bool take : {true, false}) {
    for (int k = 1; k <= lights; ++k) {
      if ((out.LightList[k].Intensity < 0.0) == take) order[count++] = &out.LightList[k];
    }
    if (take) taking = count;
  }
  constexpr int64_t kEnough = kBrightest + 10 + 1;
  for (int n = 1; n <= drawn; ++n) {
    const FloorTile& tile = g.FloorTiles[n];
    int64_t sum = 0;
    for (int k = 0; k < count; ++k) {
      sum += LightTerm(order[k]->X, order[k]->Y, order[k]->Intensity, tile.X, tile.Y);
      if (k >= taking && sum >= kEnough) break;
    }
    out.TileLight[n] = Level(sum);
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
