// The floor light against the plain formula where its early stop or its rounding could go wrong:
// lights on a tile centre; intensities huge, not a number or next to nothing; lights and tiles
// far out; lights that take light away after the sums are full.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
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
         f.g->FloorTiles[1] = {-3000, 30, 1};  // far out, in the first block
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
         // Far out, one pixel apart: not on top of each other.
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
