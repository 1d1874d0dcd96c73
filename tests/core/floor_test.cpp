/*
 * Checks how the floor is laid and lit: rounding, the order and kind of the tiles, the scaling of
 * lights by brightness, and the light level of single tiles. The lighting tests fill a fresh World
 * and FrameOut through AddLight, put one tile into the table by hand and call ComputeTileLight for
 * it. Brightness must be set before AddLight, which stores the already scaled intensity. Tiles and
 * lights are both numbered from 1.
 */
#include "core/floor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mx {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double v;
    int rounded;
  };
  // Ties go to the even neighbour on both sides of zero, and values beyond the int range stop at
  // its ends instead of overflowing.
  const Case cases[] = {{0.5, 0},
                        {1.5, 2},
                        {2.5, 2},
                        {-0.5, 0},
                        {-1.5, -2},
                        {-2.5, -2},
                        {2.49, 2},
                        {2.51, 3},
                        {-2.51, -3},
                        {7.0, 7},
                        {-1.0, -1},
                        {1e12, 2147483647},
                        {-1e12, -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.rounded) << c.v;
}

TEST(BuildFloorTiles, ThirtyColumnsOfTwentyEightTilesOfOneKind) {
  auto g = std::make_unique<World>();
  g->Random.Seed(7);
  BuildFloorTiles(*g);
  ASSERT_EQ(g->FloorTileCount, 840);
  struct Place {
    int n, x, y;
  };
  // Tiles run down a column before the next one starts, 20 pixels apart: tile n lies at x = 30 +
  // 20 * ((n - 1) / 28), y = 30 + 20 * ((n - 1) % 28). Tile 29 thus opens the second column at 50,
  // 30.
  for (const Place& p :
       {Place{1, 30, 30}, Place{28, 30, 570}, Place{29, 50, 30}, Place{840, 610, 570}}) {
    EXPECT_EQ(g->FloorTiles[p.n].X, p.x) << "tile " << p.n;
    EXPECT_EQ(g->FloorTiles[p.n].Y, p.y) << "tile " << p.n;
  }
  const int kind = g->FloorTiles[1].Kind;
  EXPECT_GE(kind, 1);
  EXPECT_LE(kind, 13);
  for (int n = 1; n <= 840; ++n) ASSERT_EQ(g->FloorTiles[n].Kind, kind) << "tile " << n;
}

TEST(BuildFloorTiles, KindIsDrawnFromTheGamesGenerator) {
  // Indexed by kind, so entry 0 stays unused. The seeds are fixed, which makes the outcome the
  // same on every run.
  std::vector<bool> seen(14, false);
  for (uint64_t seed = 0; seed < 200; ++seed) {
    auto g = std::make_unique<World>();
    g->Random.Seed(seed);
    BuildFloorTiles(*g);
    seen[g->FloorTiles[1].Kind] = true;
  }
  for (int kind = 1; kind <= 13; ++kind) EXPECT_TRUE(seen[kind]) << "kind " << kind;
}

TEST(BuildFloorTiles, AppendsButNeverPastTheTable) {
  auto g = std::make_unique<World>();
  BuildFloorTiles(*g);
  BuildFloorTiles(*g);
  EXPECT_EQ(g->FloorTileCount, kMaxFloorTiles);
  // The second build went on from tile 841 with its own first tiles.
  EXPECT_EQ(g->FloorTiles[841].X, 30);
  EXPECT_EQ(g->FloorTiles[841].Y, 30);
  // Columns and rows count from 1 in this sum: 259 / 28 is 9 remainder 7, hence column 10, row 8.
  EXPECT_EQ(g->FloorTiles[kMaxFloorTiles].X, 20 * 10 + 10);  // 260th tile: column 10, row 8
  EXPECT_EQ(g->FloorTiles[kMaxFloorTiles].Y, 20 * 8 + 10);
}

// Lights are placed with AddLight at the default brightness unless a case says otherwise.
struct LightCase {
  const char* name;
  int brightness;
  std::vector<LightSource> lights;  // Intensity holds the factor
  int tile_x, tile_y, light;
};

// Worked for tile 30, 30: the lights are about 127, 557, 459 and 711 pixels away, so 512 /
// distance * 3 rounds to 12, 3, 3 and 2. The sum 20 less 10 gives the 10 expected below.
const std::vector<LightSource> kGameScreenLights = {
    {120, 120, 3.0}, {580, 120, 3.0}, {120, 480, 3.0}, {580, 480, 3.0}};
// At 330, 290 each of these lights adds only 2, and 8 - 10 = -2 is raised to 1.
const std::vector<LightSource> kHelpScreenLights = {
    {40, 40, 1.3}, {660, 40, 1.3}, {40, 560, 1.3}, {660, 560, 1.3}};

class TileLightTest : public ::testing::TestWithParam<LightCase> {};

TEST_P(TileLightTest, SumsRoundedTermsLessTenClampedTo1Through31) {
  const LightCase& c = GetParam();
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  g->Brightness = c.brightness;
  for (const LightSource& l : c.lights) AddLight(*g, out, l.X, l.Y, l.Intensity);
  // ComputeTileLight takes the tile by number, so this entry is enough and no floor has to be
  // built.
  g->FloorTiles[1] = {c.tile_x, c.tile_y, 1};
  ComputeTileLight(*g, out, 1);
  EXPECT_EQ(out.TileLight[1], c.light);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores. In the last case, rounding the sum once would give 28 - 10 = 18 instead
// of 23.
INSTANTIATE_TEST_SUITE_P(
    Scenes, TileLightTest,
    ::testing::Values(LightCase{"NoLights", 25000, {}, 30, 30, 1},
                      LightCase{"GameCornerNear", 25000, kGameScreenLights, 30, 30, 10},
                      LightCase{"GameInner", 25000, kGameScreenLights, 110, 110, 31},
                      LightCase{"GameFarCorner", 25000, kGameScreenLights, 590, 570, 15},
                      LightCase{"HelpCorner", 25000, kHelpScreenLights, 30, 30, 31},
                      LightCase{"HelpMiddle", 25000, kHelpScreenLights, 330, 290, 1},
                      // 512/100 = 5.12: factor 3 gives 15 -> 5; at 0.6 times 9 -> 1 (clamped
                      // up from -1); at twice 31 -> 21.
                      LightCase{"Default", 25000, {{130, 30, 3.0}}, 30, 30, 5},
                      LightCase{"Dimmest", 15000, {{130, 30, 3.0}}, 30, 30, 1},
                      LightCase{"Brightest", 50000, {{130, 30, 3.0}}, 30, 30, 21},
                      // Each term is rounded alone: 512/200 * 1.0 = 2.56 -> 3, eleven of them.
                      LightCase{"TermsRoundedSeparately", 25000,
                                std::vector<LightSource>(11, {230, 30, 1.0}), 30, 30, 23}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddLight, IntensityScalesWithBrightness) {
  struct Case {
    int brightness;
    double factor, intensity;
  };
  // Intensity is factor * brightness / 25000, for example 3.0 * 15000 / 25000 = 1.8; dividing the
  // two brightness integers first would give 0.
  for (const Case& c : {Case{25000, 3.0, 3.0}, Case{15000, 3.0, 1.8}, Case{50000, 3.0, 6.0},
                        Case{15000, 1.0, 0.6}, Case{50000, 0.7, 1.4}}) {
    auto g = std::make_unique<World>();
    auto frame_out = std::make_unique<FrameOut>();
    FrameOut& out = *frame_out;
    g->Brightness = c.brightness;
    AddLight(*g, out, 12, -34, c.factor);
    ASSERT_EQ(out.LightCount, 1);
    EXPECT_EQ(out.LightList[1].X, 12);
    EXPECT_EQ(out.LightList[1].Y, -34);
    EXPECT_DOUBLE_EQ(out.LightList[1].Intensity, c.intensity) << c.brightness << " " << c.factor;
  }
}

TEST(AddLight, The51stLightOfAFrameIsIgnored) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  g->Brightness = 25000;
  for (int k = 1; k <= kMaxLights; ++k) AddLight(*g, out, k, 0, 0.1);
  // Strong and right on the tile checked below, so it would push that tile to 31 if it were
  // counted. The first fifty are some 800 pixels away and each rounds to 0.
  AddLight(*g, out, 600, 580, 1000.0);
  EXPECT_EQ(out.LightCount, kMaxLights);
  EXPECT_EQ(out.LightList[kMaxLights].X, kMaxLights);
  g->FloorTiles[1] = {600, 580, 1};  // too far from the first fifty, under the ignored one
  ComputeTileLight(*g, out, 1);
  EXPECT_EQ(out.TileLight[1], 1);
}

TEST(ComputeTileLight, LightOnTheCornerSaturatesWithoutOverflow) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  // Doubles the factor 10 to an intensity of 20. The lights lie exactly on the tile, so the
  // distance is 0 and a plain division by it would not give a finite term.
  g->Brightness = 50000;
  // Fifty terms of 102 400 000 each would wrap a 32-bit sum.
  for (int k = 1; k <= kMaxLights; ++k) AddLight(*g, out, 30, 30, 10.0);
  g->FloorTiles[1] = {30, 30, 1};
  ComputeTileLight(*g, out, 1);
  EXPECT_EQ(out.TileLight[1], 31);
}

}  // namespace
}  // namespace mx
