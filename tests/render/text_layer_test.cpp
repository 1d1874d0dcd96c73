/*
 * Follows text from PutText through a frame's cells to pixels on the screen. PutText leaves two
 * results in the FrameOut, one cell per character and one record per call, and ClearTextLayer
 * empties both for the next frame. The tests up to the fixture read these results directly. Those
 * on TextPassTest go on to DrawTextLayer, which reads the stored cells and so has to come after
 * the PutText calls. They then check single pixels, whose values name the glyph drawn, and count
 * the non-black ones to catch stray output.
 */
#include "core/text_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "render/synthetic_pictures.h"
#include "render/text_pass.h"

namespace mx {
namespace {

using testing::CountNonBlack;
using testing::GlyphFont;

struct Cell {
  int glyph, x, y, kind, bright;
  // Lets EXPECT_EQ compare whole vectors of cells, field by field.
  bool operator==(const Cell&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Cell;
// failures then print readable cells instead of raw bytes.
void PrintTo(const Cell& c, std::ostream* os) {
  *os << "{glyph " << c.glyph << " at " << c.x << "," << c.y << " kind " << c.kind << " bright "
      << c.bright << "}";
}

std::vector<Cell> CellsOf(const FrameOut& frame) {
  std::vector<Cell> cells;
  const TextLayer& t = frame.Text;
  // Cells count from 1, and TextCount is the index of the last one in use, so the bound is
  // inclusive.
  for (int c = 1; c <= t.TextCount; ++c) {
    cells.push_back({t.CellGlyph[c], t.CellX[c], t.CellY[c], t.CellKind[c], t.CellBright[c]});
  }
  return cells;
}

struct PutCase {
  const char* name;
  int kind, brightness;
  std::string text;
  std::vector<Cell> cells;
};

class PutTextTest : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutTextTest, FillsCellsOneAdvanceApart) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  const PutCase& c = GetParam();
  PutText(out, 100, 50, c.kind, c.brightness, c.text);
  EXPECT_EQ(CellsOf(out), c.cells);
}

// The nth character, counted from 1, lands at x + n * advance. From x = 100 the first one is
// therefore at 108 in the small kinds (advance 8), 115 in the medium ones (15) and 140 in the
// large one (40). A character without a glyph stores glyph 0 and still takes a cell and an
// advance.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PutTextTest,
    ::testing::Values(
        PutCase{"SmallAB", 1, 0, "AB", {{1, 108, 50, 1, 0}, {2, 116, 50, 1, 0}}},
        PutCase{"LargeAB", 3, 0, "AB", {{1, 140, 50, 3, 0}, {2, 180, 50, 3, 0}}},
        PutCase{
            "MediumWithBrightness", 4, 200, "A1", {{1, 115, 50, 4, 200}, {28, 130, 50, 4, 200}}},
        PutCase{"LowerCaseWithoutGlyphStillAdvances",
                1,
                0,
                "AaB",
                {{1, 108, 50, 1, 0}, {0, 116, 50, 1, 0}, {2, 124, 50, 1, 0}}},
        PutCase{"SpaceInMediumIsNoGlyph",
                2,
                0,
                "A B",
                {{1, 115, 50, 2, 0}, {0, 130, 50, 2, 0}, {2, 145, 50, 2, 0}}},
        PutCase{"SpaceInSmallIsGlyph55",
                7,
                0,
                "A B",
                {{1, 108, 50, 7, 0}, {55, 116, 50, 7, 0}, {2, 124, 50, 7, 0}}},
        PutCase{"EmptyTextAddsNothing", 1, 0, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PutText, RecordsEveryCallForTheFrame) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  PutText(out, 10, 20, 2, 64, "PUNKTE");
  // An empty text fills no cell, yet the call is recorded, and the negative x is kept as given.
  PutText(out, -5, 7, 1, 0, "");
  ASSERT_EQ(out.TextsPut.size(), 2u);
  EXPECT_EQ(out.TextsPut[0].x, 10);
  EXPECT_EQ(out.TextsPut[0].y, 20);
  EXPECT_EQ(out.TextsPut[0].kind, 2);
  EXPECT_EQ(out.TextsPut[0].brightness, 64);
  EXPECT_EQ(out.TextsPut[0].text, "PUNKTE");
  EXPECT_EQ(out.TextsPut[1].x, -5);
  EXPECT_EQ(out.TextsPut[1].text, "");
}

TEST(ClearTextLayer, EmptiesCellsCountAndRecord) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  PutText(out, 0, 0, 1, 0, "ABC");
  ClearTextLayer(out);
  EXPECT_EQ(out.Text.TextCount, 0);
  EXPECT_TRUE(out.TextsPut.empty());
  // Clearing has to reset every cell to -1, not just the three used here and the count.
  for (int c = 1; c <= kTextCells; ++c) ASSERT_EQ(out.Text.CellGlyph[c], -1) << "cell " << c;
}

// The next frame's records reuse the cleared ones' buffers: each holds its own text only.
TEST(ClearTextLayer, NextFrameRecordsHoldOnlyTheirOwnTexts) {
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  PutText(out, 0, 0, 1, 0, "EIN RECHT LANGER TEXT VON FRUEHER");
  PutText(out, 0, 9, 1, 0, "KURZ");
  ClearTextLayer(out);
  PutText(out, 3, 4, 7, 0, "AB");
  PutText(out, 5, 6, 7, 0, "");
  PutText(out, 7, 8, 7, 0, "DRITTER TEXT OHNE VORGAENGER");
  ASSERT_EQ(out.TextsPut.size(), 3u);
  EXPECT_EQ(out.TextsPut[0].text, "AB");
  EXPECT_EQ(out.TextsPut[1].text, "");
  EXPECT_EQ(out.TextsPut[2].text, "DRITTER TEXT OHNE VORGAENGER");
  // The count restarts after the clear: 2 + 0 + 28 characters, spaces included.
  EXPECT_EQ(out.Text.TextCount, 30);
}

// Fonts whose glyph pixels carry their glyph number; an 800 x 600 black screen.
class TextPassTest : public ::testing::Test {
 protected:
  // The glyph sizes are 7, 15 and 30 pixels. The small fonts need all six rows, since the space is
  // glyph 55 = 1 + 4 + 10 * 5, in the sixth row. Kinds 5 and 9 get no font here, which the test of
  // unknown kinds relies on.
  void SetUp() override {
    for (int kind : {1, 6, 7}) assets.Fonts[kind] = GlyphFont(7, 6);
    for (int kind : {2, 4}) assets.Fonts[kind] = GlyphFont(15, 8);
    assets.Fonts[3] = GlyphFont(30, 8);
  }
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  Assets assets;
  Surface screen{800, 600};
};

TEST_F(TextPassTest, PlainGlyphsAreCopiedWithoutTheirTransparentPixel) {
  PutText(out, 100, 50, 3, 0, "AB");
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(screen.at(140, 50), 0);  // the glyph cell's magenta corner
  EXPECT_EQ(screen.at(141, 50), 1);
  EXPECT_EQ(screen.at(169, 79), 1);
  EXPECT_EQ(screen.at(181, 51), 2);
  // Each 30 x 30 glyph lacks just its corner pixel. The advance of 40 keeps A and B apart, so
  // nothing overlaps in the count.
  EXPECT_EQ(CountNonBlack(screen, {0, 0, 800, 600}), 2 * (30 * 30 - 1));
}

TEST_F(TextPassTest, SpaceDrawsOnlyInTheSmallFonts) {
  PutText(out, 0, 100, 2, 0, " ");
  PutText(out, 0, 200, 1, 0, " ");
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(CountNonBlack(screen, {0, 90, 800, 130}), 0);
  // The glyph starts at (8, 200), one advance in from x = 0. Its corner is transparent, so the
  // first pixel to check is one further in, at (9, 201).
  EXPECT_EQ(screen.at(9, 201), 55);
  EXPECT_EQ(CountNonBlack(screen, {0, 190, 800, 230}), 7 * 7 - 1);
}

TEST_F(TextPassTest, GlyphZeroAndUnknownKindsDrawNothing) {
  PutText(out, 0, 0, 1, 0, "aaaa");
  PutText(out, 0, 50, 5, 0, "AB");
  // These characters do have glyphs; it is the kind that keeps them off the screen.
  PutText(out, 0, 100, 9, 0, "AB");
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(CountNonBlack(screen, {0, 0, 800, 600}), 0);
}

TEST_F(TextPassTest, BrightnessCountsOnlyForTheLargerFonts) {
  const uint16_t background = MatchColour(64, 64, 64);
  // A background that is not black tells adding from copying: a copied pixel reads 1, an added one
  // background + 1.
  screen.Fill(background);
  PutText(out, 0, 0, 1, 64, "A");     // small: copied as with brightness 0
  PutText(out, 0, 100, 2, 128, "A");  // added at about half strength
  PutText(out, 0, 200, 2, -1, "A");   // negative: not drawn
  PutText(out, 0, 300, 2, 0, "A");    // zero: copied
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(screen.at(9, 1), 1);
  // Glyph 1 is blue 1 in RGB565; half of it rounds to 1 and is added to the background's blue.
  EXPECT_EQ(screen.at(16, 101), background + 1);
  EXPECT_EQ(screen.at(16, 201), background);
  EXPECT_EQ(screen.at(16, 301), 1);
}

TEST_F(TextPassTest, AdditiveGlyphScalesWithStrength) {
  // White glyphs added to a black screen show the strength itself, 128 giving mid grey and 255
  // full white.
  assets.Fonts[2].Fill(MatchColour(255, 255, 255));
  PutText(out, 0, 0, 2, 128, "A");
  PutText(out, 0, 100, 2, 255, "A");
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(screen.at(16, 1), MatchColour(128, 128, 128));
  EXPECT_EQ(screen.at(16, 101), MatchColour(255, 255, 255));
}

TEST_F(TextPassTest, BeyondCapacityTheLastCharacterTakesTheLastCell) {
  // Fills all cells but the last, so that B takes the last free one.
  for (int n = 1; n < kTextCells; ++n) PutText(out, 0, 0, 1, 0, "A");
  PutText(out, 100, 100, 1, 0, "B");  // the 10000th character
  // C overwrites B in the last cell and D then overwrites C. The advance still counts, so D sits
  // at 200 + 2 * 8 = 216, while the places of B and C stay black.
  PutText(out, 200, 200, 1, 0, "CD");
  EXPECT_EQ(out.Text.TextCount, kTextCells);
  EXPECT_EQ(out.Text.CellGlyph[kTextCells - 1], 1);
  EXPECT_EQ(out.Text.CellGlyph[kTextCells], 4);
  EXPECT_EQ(out.Text.CellX[kTextCells], 216);
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(screen.at(9, 1), 1);
  EXPECT_EQ(CountNonBlack(screen, {100, 100, 130, 130}), 0);
  EXPECT_EQ(CountNonBlack(screen, {200, 200, 216, 216}), 0);
  EXPECT_EQ(screen.at(217, 201), 4);
}

// A plain glyph that crosses an edge is dropped whole, not clipped: at x = 798 two of its seven
// columns would fit, at x = -2 five would, and none is drawn.
TEST_F(TextPassTest, PlainGlyphOffScreenIsLeftOut) {
  PutText(out, 790, 0, 1, 0, "AB");  // A at 798 would cross the right edge
  PutText(out, -10, 50, 1, 0, "A");  // at -2
  DrawTextLayer(out, assets, screen);
  EXPECT_EQ(CountNonBlack(screen, {0, 0, 800, 600}), 0);
}

}  // namespace
}  // namespace mx
