// The floor light against the plain formula where a faster sum could go wrong: terms a hair
// from a half, where single precision alone rounds the other way; lights on a tile centre;
// intensities past any float, not a number or next to nothing; lights and tiles far out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "core/floor.h"

namespace mx {
namespace {

struct Floor {
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> out = std::make_unique<FrameOut>();

  Floor() {
    g->Random.Seed(11);
    BuildFloorTiles(*g);
    g->FloorTilesDrawn = g->FloorTileCount;
  }
  void Light(int x, int y, double intensity) {
    LightSource& l = out->LightList[++out->LightCount];
    l.X = x;
    l.Y = y;
    l.Intensity = intensity;
  }
  // LightFloor's levels, after checking each against the formula tile by tile.
  const FrameOut& LitAsTheFormulaLightsIt(const char* name) {
    auto plain = std::make_unique<FrameOut>(*out);
    LightFloor(*g, *out);
    for (int n = 1; n <= g->FloorTilesDrawn; ++n) ComputeTileLight(*g, *plain, n);
    for (int n = 1; n <= g->FloorTilesDrawn; ++n) {
      EXPECT_EQ(out->TileLight[n], plain->TileLight[n]) << name << ", tile " << n;
    }
    return *out;
  }
};

// One term as the formula rounds it, and as single precision alone would.
int FormulaTerm(int dx, int dy, double intensity) {
  const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
  return RoundHalfEven(512.0 / (d + 0.0001) * intensity);
}
int SingleTerm(int dx, int dy, double intensity) {
  const float d = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
  return int(std::nearbyint(static_cast<float>(512.0 * intensity) / (d + 0.0001f)));
}

// An intensity whose term, dx, dy from a tile, lies on or next to a half (sign gives the side
// of zero) and that single precision alone rounds to the wrong whole number.
std::optional<double> MisleadingIntensity(int dx, int dy, int sign) {
  const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
  for (double half = 12.5; half < 41; half += 1.0) {
    double intensity = sign * half / (512.0 / (d + 0.0001));
    for (int step = 0; step < 64; ++step) intensity = std::nextafter(intensity, 0.0);
    for (int step = 0; step < 128; ++step) {
      if (FormulaTerm(dx, dy, intensity) != SingleTerm(dx, dy, intensity)) return intensity;
      intensity = std::nextafter(intensity, sign * 1e300);
    }
  }
  return std::nullopt;
}

TEST(FloorLightEdges, TermsAHairFromAHalfRoundAsTheFormulaRoundsThem) {
  struct Offset {
    int dx, dy;
  };
  // On the centre, a whole distance, irrational ones near and far.
  const Offset offsets[] = {{0, 0},  {1, 0},  {3, 4},     {1, 1},
                            {7, 13}, {20, 0}, {-150, 85}, {400, -300}};
  constexpr int kTile = 300;  // a tile inside the floor, at 230, 410
  for (const Offset& o : offsets) {
    for (const int sign : {1, -1}) {
      const std::optional<double> intensity = MisleadingIntensity(o.dx, o.dy, sign);
      ASSERT_TRUE(intensity) << "no misleading term at " << o.dx << "," << o.dy;
      Floor floor;
      const FloorTile& tile = floor.g->FloorTiles[kTile];
      floor.Light(tile.X + o.dx, tile.Y + o.dy, *intensity);
      // A taking term needs light to take from: a light on the tile lifts the sum to 20.
      const int others = sign < 0 ? 20 - FormulaTerm(o.dx, o.dy, *intensity) : 0;
      if (sign < 0) floor.Light(tile.X, tile.Y, others / (512.0 / 0.0001));
      const int formula = std::clamp(FormulaTerm(o.dx, o.dy, *intensity) + others - 10, 1, 31);
      const int single = std::clamp(SingleTerm(o.dx, o.dy, *intensity) + others - 10, 1, 31);
      ASSERT_NE(formula, single) << "the difference would not show";
      const FrameOut& lit = floor.LitAsTheFormulaLightsIt("misleading term");
      EXPECT_EQ(lit.TileLight[kTile], formula)
          << "offset " << o.dx << "," << o.dy << ", intensity " << *intensity;
    }
  }
}

TEST(FloorLightEdges, ExtremeScenesAreLitAsTheFormulaLightsThem) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr int kFar = std::numeric_limits<int32_t>::max();
  std::mt19937 random(77);
  std::uniform_int_distribution<int> x(-50, 850), y(-50, 650), tile(1, 840);
  struct Scene {
    const char* name;
    std::function<void(Floor&)> build;
  };
  const auto on_centre = [&](Floor& f, double intensity) {
    const FloorTile& t = f.g->FloorTiles[tile(random)];
    f.Light(t.X, t.Y, intensity);
  };
  const Scene scenes[] = {
      {"game brightness and factors",
       [&](Floor& f) {
         for (int k = 0; k < kMaxLights; ++k) {
           f.g->Brightness = 15000 + 35000 * (k % 8) / 7;
           AddLight(*f.g, *f.out, x(random), y(random), 0.3 + 0.1 * (k % 28));
         }
       }},
      {"brighter than the game allows",
       [&](Floor& f) {
         f.g->Brightness = 5000000;
         for (int k = 0; k < kMaxLights; ++k) AddLight(*f.g, *f.out, x(random), y(random), 3.0);
       }},
      {"all on tile centres",
       [&](Floor& f) {
         for (int k = 0; k < kMaxLights; ++k) on_centre(f, 0.01 * (k + 1));
       }},
      {"centres, huge and taking",
       [&](Floor& f) {
         for (double i : {1e9, -1e9, 1e15, -3e15, 0x1p60, -0x1p60, 0x1.0000000000001p60})
           on_centre(f, i);
       }},
      {"next to nothing",
       [&](Floor& f) {
         for (double i : {1e-300, -4.9e-324, 0x1p-60, 0x1.fffffffffffffp-61, -0x1p-60, 1e-20})
           on_centre(f, i);
         for (int k = 0; k < 10; ++k) f.Light(x(random), y(random), 2.0);
       }},
      {"not a number and infinite",
       [&](Floor& f) {
         for (double i : {kNaN, kInf, -kInf, 2.0, -kNaN, 1.5}) f.Light(x(random), y(random), i);
       }},
      {"far out",
       [&](Floor& f) {
         for (int k = 0; k < 4; ++k) f.Light(x(random), y(random), 1.0);
         f.Light(kFar, kFar, 1e9);
         f.Light(-kFar - 1, 300, -1e9);
         f.Light(1400, -1400, 3.0);
         f.Light(1401, 200, 5000.0);
         f.Light(-200, -1401, 5000.0);
         f.Light(100000, 100000, 1e6);
         // Near lights that take light away, after far ones that already saturate every tile.
         for (int k = 0; k < 5; ++k) {
           const FloorTile& t = f.g->FloorTiles[tile(random)];
           f.Light(t.X + 3, t.Y + 4, -100.0);
         }
       }},
      {"taking light away last",
       [&](Floor& f) {
         f.g->FloorTiles[1] = {-3000, 30, 1};  // its block sums every light in list order
         for (int k = 0; k < kMaxLights - 2; ++k) f.Light(x(random), y(random), 6.0);
         f.Light(300, 300, -200.0);
         f.Light(40, 560, -50.0);
       }},
      {"tiles far out",
       [&](Floor& f) {
         for (int n : {5, 300, 838, 840}) f.g->FloorTiles[n] = {n == 300 ? 1401 : -3000, 9, 1};
         f.g->FloorTiles[17] = {-1400, 1400, 1};
         for (int k = 0; k < 30; ++k) f.Light(x(random), y(random), k % 5 == 0 ? -0.5 : 2.0);
         f.Light(-3000, 9, 0.2);
         // Too far out for a float to tell these two apart: one apart, not on top.
         f.g->FloorTiles[600] = {(1 << 25) + 1, 5, 1};
         f.Light(1 << 25, 5, 0.05);
       }},
  };
  for (const Scene& s : scenes) {
    Floor floor;
    s.build(floor);
    floor.LitAsTheFormulaLightsIt(s.name);
  }
}

}  // namespace
}  // namespace mx
