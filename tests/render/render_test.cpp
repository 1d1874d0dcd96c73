#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/floor.h"
#include "core/text_layer.h"
#include "render/painter.h"
#include "render/renderer.h"
#include "render/scene_builders.h"
#include "render/synthetic_pictures.h"

namespace mx {
namespace {

using testing::Code;
using testing::CodedPicture;
using testing::CountNonBlack;
using testing::FloorCells;
using testing::GlyphFont;
using testing::Place;
using testing::SolidPicture;

constexpr Rect kScreen{0, 0, 800, 600};

class RenderTest : public ::testing::Test {
 protected:
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  Assets assets;
  Surface screen{800, 600};
};

// A 40 x 20 picture cut at (30, 20) from a bitmap whose pixels carry their own position.
struct ClipCase {
  const char* name;
  int x, y;
  Rect drawn;        // where it lands; empty = not drawn
  int src_x, src_y;  // the bitmap pixel at the top-left of `drawn`
};

class ClipTest : public RenderTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, DrawnOnceCutAtOneEdgeOrNotAtAll) {
  const ClipCase& c = GetParam();
  assets.BitmapTable[4][3] = CodedPicture(100, 60);
  Place(*g, 600, 4, 3, c.x, c.y, 85, {30, 20, 70, 40});
  RenderWholeFrame(*g, out, assets, screen);
  const Rect& d = c.drawn;
  EXPECT_EQ(CountNonBlack(screen, kScreen), (d.right - d.left) * (d.bottom - d.top));
  for (int y = d.top; y < d.bottom; ++y) {
    for (int x = d.left; x < d.right; ++x) {
      ASSERT_EQ(screen.at(x, y), Code(c.src_x + x - d.left, c.src_y + y - d.top))
          << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ClipTest,
    ::testing::Values(ClipCase{"Inside", 100, 100, {80, 90, 120, 110}, 30, 20},
                      ClipCase{"TouchingLeftAndRight", 20, 100, {0, 90, 40, 110}, 30, 20},
                      ClipCase{"TouchingRight", 780, 100, {760, 90, 800, 110}, 30, 20},
                      ClipCase{"LeftEdge", 10, 100, {0, 90, 30, 110}, 40, 20},
                      ClipCase{"LeftEdgeOneColumnLeft", -19, 100, {0, 90, 1, 110}, 69, 20},
                      ClipCase{"WhollyLeft", -21, 100, {}, 0, 0},
                      ClipCase{"RightEdge", 790, 100, {770, 90, 800, 110}, 30, 20},
                      ClipCase{"RightEdgeMostlyOff", 815, 100, {795, 90, 800, 110}, 30, 20},
                      ClipCase{"WhollyRight", 821, 100, {}, 0, 0},
                      ClipCase{"TopLessThanHalf", 100, 5, {80, 0, 120, 15}, 30, 25},
                      ClipCase{"TopExactlyHalf", 100, 0, {80, 0, 120, 10}, 30, 30},
                      ClipCase{"TopMoreThanHalf", 100, -1, {}, 0, 0},
                      ClipCase{"BottomEdge", 100, 595, {80, 585, 120, 600}, 30, 20},
                      ClipCase{"BottomMostlyOff", 100, 608, {80, 598, 120, 600}, 30, 20},
                      ClipCase{"CornerTopLeft", 10, 5, {}, 0, 0},
                      ClipCase{"CornerTopRight", 790, 5, {}, 0, 0},
                      ClipCase{"CornerBottomLeft", 10, 595, {}, 0, 0},
                      ClipCase{"CornerBottomRight", 790, 595, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, FreeSlotsAndEmptyPicturesDrawNothing) {
  assets.BitmapTable[4][3] = CodedPicture(100, 60);
  Place(*g, 30, 4, 3, 100, 100, 85, {30, 20, 70, 40});
  g->Objects.InUse[30] = 0;
  Place(*g, 31, 4, 3, 200, 100, 85, {30, 20, 30, 40});
  Place(*g, 32, 4, 3, 300, 100, 85, {30, 40, 70, 20});
  Place(*g, 33, 6, 1, 400, 100, 85, {0, 0, 10, 10});  // no bitmap loaded there
  RenderWholeFrame(*g, out, assets, screen);
  EXPECT_EQ(CountNonBlack(screen, kScreen), 0);
}

// Four objects a, b, c, d in ascending slots at one place. Each picture is a column of six
// pixels, one per pair of objects, opaque only in the rows of the pairs the object belongs to;
// so each row shows which object of its pair was drawn later.
struct OrderCase {
  const char* name;
  std::vector<int> depths;  // of a, b, c, d
  std::string order;        // drawing order
};

class DrawOrderTest : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

TEST_P(DrawOrderTest, EqualDepthsFollowTheSelectionSort) {
  const OrderCase& c = GetParam();
  for (int obj = 0; obj < 4; ++obj) {
    Surface picture(1, 6);
    for (int row = 0; row < 6; ++row) {
      const bool mine = kPairs[row][0] == obj || kPairs[row][1] == obj;
      picture.row(row)[0] = mine ? uint16_t(obj + 1) : kBlack565;
    }
    assets.BitmapTable[9][obj + 1] = picture;
    Place(*g, 40 + obj, 9, obj + 1, 400, 303, c.depths[obj], {0, 0, 1, 6});
  }
  RenderWholeFrame(*g, out, assets, screen);
  for (int row = 0; row < 6; ++row) {
    const char first = char('a' + kPairs[row][0]), second = char('a' + kPairs[row][1]);
    const char later = c.order.find(first) > c.order.find(second) ? first : second;
    EXPECT_EQ(screen.at(400, 300 + row), later - 'a' + 1)
        << "of " << first << " and " << second << " " << later << " is drawn later";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, DrawOrderTest,
                         ::testing::Values(OrderCase{"TwoOneTwoOne", {2, 1, 2, 1}, "bdca"},
                                           OrderCase{"AllEqual", {1, 1, 1, 1}, "abcd"},
                                           OrderCase{"LastSmallest", {2, 2, 2, 1}, "dbca"},
                                           OrderCase{"Descending", {4, 3, 2, 1}, "dcba"},
                                           OrderCase{"Ascending", {1, 2, 3, 4}, "abcd"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, FloorPassLightsEachDrawnTileAndCopiesItsCell) {
  assets.FloorBitmap = FloorCells();
  g->Brightness = 25000;
  g->FloorTiles[1] = {30, 30, 5};
  g->FloorTiles[2] = {50, 30, 5};
  g->FloorTiles[3] = {70, 30, 5};  // not among the drawn tiles
  g->FloorTilesDrawn = 2;
  AddLight(*g, out, 50, 30, 1.0);  // on tile 2's corner; 512/20 = 25.6 -> 26 for tile 1
  LightFloor(*g, out);
  RenderWholeFrame(*g, out, assets, screen);
  EXPECT_EQ(out.TileLight[1], 16);
  EXPECT_EQ(out.TileLight[2], 31);
  EXPECT_EQ(screen.at(30, 30), 1 + 16 + 32 * 5);
  EXPECT_EQ(screen.at(49, 49), 1 + 16 + 32 * 5);
  EXPECT_EQ(screen.at(50, 30), 1 + 31 + 32 * 5);
  EXPECT_EQ(CountNonBlack(screen, kScreen), 2 * 20 * 20);
}

// A frame of floor, one object and one text under a given shake.
struct ShakeDrawCase {
  const char* name;
  int countdown;
  double phase;
  int object_left;
};

class ShakenFrameTest : public RenderTest, public ::testing::WithParamInterface<ShakeDrawCase> {};

TEST_P(ShakenFrameTest, OnlyObjectsMoveAndOnlySideways) {
  const ShakeDrawCase& c = GetParam();
  assets.FloorBitmap = FloorCells();
  g->FloorTiles[1] = {30, 30, 1};
  g->FloorTilesDrawn = 1;
  assets.Fonts[1] = GlyphFont(7, 6);
  PutText(out, 292, 400, 1, 0, "A");  // at (300, 400)
  assets.BitmapTable[4][3] = CodedPicture(40, 40);
  Place(*g, 700, 4, 3, 200, 200, 85, {0, 0, 20, 20});  // at (190, 190)
  g->ShakeCountdown = c.countdown;
  g->ShakePhase = c.phase;
  LightFloor(*g, out);
  RenderWholeFrame(*g, out, assets, screen);
  EXPECT_EQ(screen.at(c.object_left, 190), Code(0, 0));
  EXPECT_EQ(screen.at(c.object_left + 19, 209), Code(19, 19));
  EXPECT_EQ(CountNonBlack(screen, {150, 150, 250, 250}), 400);
  EXPECT_EQ(screen.at(30, 30), 1 + 1 + 32);
  EXPECT_EQ(CountNonBlack(screen, {0, 0, 100, 100}), 400);
  EXPECT_EQ(screen.at(301, 400), 1);
  EXPECT_EQ(CountNonBlack(screen, {280, 380, 320, 420}), 48);
}

INSTANTIATE_TEST_SUITE_P(
    Shakes, ShakenFrameTest,
    ::testing::Values(ShakeDrawCase{"Still", 0, 0.0, 190},
                      ShakeDrawCase{"StillAfterTheShake", 0, std::numbers::pi, 190},
                      ShakeDrawCase{"ExplosionFrame", 1, std::numbers::pi, 189},
                      ShakeDrawCase{"NextExplosionFrame", 1, 2 * std::numbers::pi, 191},
                      ShakeDrawCase{"LongerShake", 3, 3 * std::numbers::pi, 187}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, ExplosionShakesTheObjectsForOneFrame) {
  assets.BitmapTable[4][3] = SolidPicture(20, 20, 7);
  Place(*g, 700, 4, 3, 200, 200, 85, {0, 0, 20, 20});
  std::vector<int> lefts;
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 1) g->ShakeCountdown = 2;
    StepScreenShake(*g);
    screen.Fill(0);
    RenderWholeFrame(*g, out, assets, screen);
    int left = 0;
    while (left < 800 && screen.at(left, 200) == 0) ++left;
    lefts.push_back(left);
  }
  EXPECT_EQ(lefts, (std::vector<int>{190, 189, 190}));
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

// The veil halves the picture inside the play area on the help, info and entry screens only,
// under the texts: a text drawn there keeps its own colour.
TEST_F(RenderTest, TextScreensDimTheBoardButNotTheirTexts) {
  assets.BitmapTable[4][3] = SolidPicture(40, 40, MatchColour(200, 200, 200));
  Place(*g, 700, 4, 3, 300, 300, 85, {0, 0, 40, 40});  // covers 280..319 x 280..319
  assets.Fonts[1] = GlyphFont(7, 6);
  PutText(out, 292, 290, 1, 0, "A");  // a glyph at (300, 290), over the object
  const uint16_t lit = MatchColour(200, 200, 200);
  const uint16_t dimmed = static_cast<uint16_t>((lit >> 1) & 0x7BEF);
  for (int state = 0; state <= 5; ++state) {
    SCOPED_TRACE(state);
    g->ScreenState = state;
    screen.Fill(0);
    RenderWholeFrame(*g, out, assets, screen);
    const bool veiled = state >= 2 && state <= 4;
    EXPECT_EQ(screen.at(285, 315), veiled ? dimmed : lit);
    EXPECT_EQ(screen.at(301, 291), 1) << "the text is drawn after the veil";
  }
  // Over a picture that covers the screen, drawn first.
  assets.BitmapTable[4][4] = SolidPicture(800, 600, lit);
  Place(*g, 1, 4, 4, 400, 300, 1, {0, 0, 800, 600});
  g->ScreenState = 2;
  RenderWholeFrame(*g, out, assets, screen);
  EXPECT_EQ(screen.at(99, 300), lit) << "the left bar stays lit";
  EXPECT_EQ(screen.at(100, 300), dimmed);
  EXPECT_EQ(screen.at(589, 539), dimmed);
  EXPECT_EQ(screen.at(590, 300), lit) << "the side panel stays lit";
  EXPECT_EQ(screen.at(300, 540), lit);
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

// The painter's floor, kept between frames, must give frame after frame the picture the whole
// floor painted afresh gives: on and off the grid, tiles past the screen's edges, cells with
// holes, light levels the picture has no cell for, lights that change, tiles that change
// pattern, vanish and come back.
struct FloorCase {
  const char* name;
  int tiles;          // laid on the grid row by row
  int off_grid_tile;  // > 0: this tile moved off the grid by one pixel in the second frame
  int holed_light;    // cells of this light level get one transparent pixel a row
  bool to_the_edges;  // 40 columns from x = 10, rows from y = 50: the last ones off the screen
  int forced_light;   // > 0: every tile gets this light level after the light pass
};

class PaintedFloorTest : public RenderTest, public ::testing::WithParamInterface<FloorCase> {
 protected:
  void Light(int frame) {
    out.LightCount = 0;
    for (int k = 0; k < 12; ++k) {
      AddLight(*g, out, 37 * k + 20 + 60 * frame, 45 * k + 10, 0.4 * (k % 4) - 0.3);
    }
    LightFloor(*g, out);
    if (GetParam().forced_light > 0) {
      for (int n = 1; n <= GetParam().tiles; ++n) out.TileLight[n] = GetParam().forced_light;
    }
  }
};

TEST_P(PaintedFloorTest, FrameAfterFrameTheSamePictureAsTheFloorPaintedAfresh) {
  const FloorCase& c = GetParam();
  assets.FloorBitmap = FloorCells();
  for (int y = 0; y < 280; ++y) assets.FloorBitmap.row(y)[c.holed_light * 20 + 7] = 0;
  const int columns = c.to_the_edges ? 40 : 30, left = c.to_the_edges ? 10 : 30;
  const int top = c.to_the_edges ? 50 : 30;
  for (int n = 1; n <= c.tiles; ++n) {
    g->FloorTiles[n] = {left + 20 * ((n - 1) % columns), top + 20 * ((n - 1) / columns),
                        1 + n % 13};
  }
  g->FloorTilesDrawn = c.tiles;
  g->Brightness = 25000;
  Painter painter;
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    if (frame == 1 && c.off_grid_tile > 0) g->FloorTiles[c.off_grid_tile].X += 1;
    if (frame == 2 && c.off_grid_tile > 0) g->FloorTiles[c.off_grid_tile].X -= 1;
    if (frame == 2 && c.tiles > 5) g->FloorTiles[5].Kind = 13;
    if (frame == 3) g->FloorTilesDrawn = c.tiles / 2;
    if (frame == 4) g->FloorTilesDrawn = c.tiles;
    Light(frame);
    Surface expected(800, 600);
    RenderWholeFrame(*g, out, assets, expected);
    ASSERT_EQ(painter.Paint(*g, out, assets).picture.pixels(), expected.pixels());
  }
}

INSTANTIATE_TEST_SUITE_P(Floors, PaintedFloorTest,
                         ::testing::Values(FloorCase{"WholeFloor", 840, 0, 0, false, 0},
                                           FloorCase{"HoledCells", 840, 0, 16, false, 0},
                                           FloorCase{"PartlyLaid", 437, 0, 0, false, 0},
                                           FloorCase{"OffTheGrid", 840, 200, 0, false, 0},
                                           FloorCase{"PastTheEdges", kMaxFloorTiles, 0, 0, true, 0},
                                           FloorCase{"NoCellForTheLight", 840, 0, 0, false, 40},
                                           FloorCase{"NoFloor", 0, 0, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mx
