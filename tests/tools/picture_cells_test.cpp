/*
 * Checks the generated button, field, stone, shadow, explosion, frame and floor sheets by
 * measuring pixels rather than comparing them with stored images. Most tests load a sheet through
 * Load, which sets its key colour, cut out a cell with CellOf, and judge it with Opaque or MeanOf.
 * The key has to be set before measuring, because both helpers ask the surface which pixels count
 * as drawn. Limits are mostly ratios or distances between cells, so a picture may be redrawn as
 * long as its relation to the others holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/object_step.h"
#include "tools/generated_res.h"

namespace mx {
namespace {

// Channel sums in RGB565 units; white is 93.
int Brightness(uint16_t p) {
  // Green has six bits, so its 0 to 63 is halved to weigh as much as the five-bit red and blue: 31
  // + 31 + 31 = 93.
  return (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31);
}

// Averages over the drawn pixels of a cell: r, g and b as shares from 0 to 1, brightness on the 0
// to 93 scale. count is the number of pixels averaged.
struct Mean {
  double r = 0, g = 0, b = 0, brightness = 0;
  int count = 0;
};

Mean MeanOf(const Surface& s, const Rect& r) {
  Mean m;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const uint16_t p = s.at(x, y);
      if (p == s.transparent()) continue;
      m.r += (p >> 11) / 31.0;
      m.g += ((p >> 5) & 63) / 63.0;
      m.b += (p & 31) / 31.0;
      m.brightness += Brightness(p);
      ++m.count;
    }
  // A cell with nothing but key pixels keeps its zeros instead of dividing by zero.
  if (m.count > 0) {
    m.r /= m.count;
    m.g /= m.count;
    m.b /= m.count;
    m.brightness /= m.count;
  }
  return m;
}

// Angle on the colour wheel from -180 to 180: pure red gives 0, green 120, blue -120. Scaling all
// three channels alike leaves it unchanged, so light and dark shades of a colour compare equal. An
// exact grey gives 0, just like red.
double HueDegrees(const Mean& m) {
  const double hue = std::atan2(std::sqrt(3.0) * (m.g - m.b), 2 * m.r - m.g - m.b);
  return hue * 180 / 3.14159265358979;
}

double HueDistance(const Mean& a, const Mean& b) {
  const double d = std::abs(HueDegrees(a) - HueDegrees(b));
  // The shorter way round the wheel: 170 and -170 are 340 apart by subtraction but only 20 in
  // truth.
  return std::min(d, 360 - d);
}

bool Opaque(const Surface& s, int x, int y) {
  return s.at(x, y) != s.transparent();
}

// The caller names the key because the sheets differ: the shadows lie on magenta, the other sheets
// loaded here use black.
Surface Load(const char* path, uint16_t key) {
  Surface s = testing::LoadGenerated(path);
  s.SetTransparent(key);
  return s;
}

// The corners of a cell, which every picture leaves out.
void ExpectCornersClear(const Surface& s, const Rect& r) {
  EXPECT_FALSE(Opaque(s, r.left, r.top));
  // right and bottom lie one past the cell, so its last column and row are at minus one.
  EXPECT_FALSE(Opaque(s, r.right - 1, r.top));
  EXPECT_FALSE(Opaque(s, r.left, r.bottom - 1));
  EXPECT_FALSE(Opaque(s, r.right - 1, r.bottom - 1));
}

Rect CellOf(int group, int index, int state, int variant) {
  const SourceEdges e = SourceRect(group, index, state, variant);
  return {e.left, e.top, e.right, e.bottom};
}

TEST(ButtonPictures, EachStateIsAWholeButtonAndHoverLightsWhilePressedSinks) {
  const Surface s = Load("layouts/knoepfe2.bmp", kBlack565);
  // Six variants of three states, each 48 high: 6 * 3 * 48 = 864.
  ASSERT_EQ(s.height(), 864);
  for (int variant = 1; variant <= 6; ++variant) {
    SCOPED_TRACE(variant);
    // Indexed by state from 1 to 3; slot 0 stays unused.
    double face[4] = {};
    for (int state = 1; state <= 3; ++state) {
      const Rect r = CellOf(3, 1, state, variant);
      ExpectCornersClear(s, r);
      EXPECT_TRUE(Opaque(s, r.left + 32, r.top + 24));
      EXPECT_TRUE(Opaque(s, r.left + 3, r.top + 24));  // the picture fills its 64 x 48
      EXPECT_TRUE(Opaque(s, r.left + 32, r.top + 2));
      // The inset leaves the central 40 x 20 of the button, so the rim does not blur the
      // comparison of the faces.
      face[state] = MeanOf(s, {r.left + 12, r.top + 14, r.right - 12, r.bottom - 14}).brightness;
    }
    // With an idle face of 20, hover must exceed 23 and pressed stay below 17.
    EXPECT_GT(face[2], face[1] * 1.15);
    EXPECT_LT(face[3], face[1] * 0.85);
  }
}

TEST(ButtonPictures, TheSixFacesDiffer) {
  const Surface s = Load("layouts/knoepfe2.bmp", kBlack565);
  std::vector<Mean> idle;
  for (int variant = 1; variant <= 6; ++variant)
    idle.push_back(MeanOf(s, CellOf(3, 1, 1, variant)));
  for (size_t a = 0; a < idle.size(); ++a)
    for (size_t b = a + 1; b < idle.size(); ++b) {
      // Summed over the channels. A shift of one red step, 1/31 or about 0.03, is too little; two
      // steps, about 0.065, pass.
      const double d = std::abs(idle[a].r - idle[b].r) + std::abs(idle[a].g - idle[b].g) +
                       std::abs(idle[a].b - idle[b].b);
      EXPECT_GT(d, 0.05) << "variants " << a + 1 << " and " << b + 1;
    }
}

TEST(FieldPictures, RimsAroundAnOpenMiddleAndTheHighlightIsBrightest) {
  // Brightness climbs from the colour rims to the top fields, which the help calls the bright
  // ones, to the highlight.
  const Surface s = Load("steine/felderm.bmp", kBlack565);
  double brightest_colour = 0, brightest_other = 0, highlight = 0, top_field = 0;
  for (int row = 1; row <= 8; ++row) {
    SCOPED_TRACE(row);
    const Rect r = CellOf(4, 1, 1, row);
    ExpectCornersClear(s, r);
    EXPECT_TRUE(Opaque(s, r.left + 14, r.top + 2));     // top edge
    EXPECT_TRUE(Opaque(s, r.left + 14, r.bottom - 3));  // bottom edge
    EXPECT_TRUE(Opaque(s, r.left + 1, r.top + 13));     // left corner
    EXPECT_FALSE(Opaque(s, r.left + 14, r.top + 13));   // a stone under it shows
    // The open middle is key and left out, so this is the brightness of the rim alone.
    const double b = MeanOf(s, r).brightness;
    if (row == 7) highlight = b;
    if (row == 8) top_field = b;
    if (row <= 6) brightest_colour = std::max(brightest_colour, b);
    // Includes the top field of row 8, so the highlight has to beat that too, not just the six
    // colours.
    if (row != 7) brightest_other = std::max(brightest_other, b);
  }
  EXPECT_GT(top_field, brightest_colour * 1.15);
  EXPECT_GT(highlight, brightest_other * 1.2);
}

TEST(FieldPictures, NeighboursOnTheBoardGridDoNotOverlap) {
  // Fields lie 21 across and 12 down, or 24 straight down, from each other.
  const Surface s = Load("steine/felderm.bmp", kBlack565);
  const Rect a = CellOf(4, 1, 1, 3);
  struct Offset {
    int dx, dy;
  };
  // Three offsets cover all six neighbours, since the opposite offset compares the same two fields
  // from the other side.
  for (const Offset o : {Offset{21, 12}, Offset{21, -12}, Offset{0, 24}}) {
    int overlap = 0;
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 28; ++x) {
        // The same screen pixel in the neighbour's own cell: with offset 21, 12, pixel 25, 14
        // falls on 4, 2.
        const int nx = x - o.dx, ny = y - o.dy;
        if (nx < 0 || ny < 0 || nx >= 28 || ny >= 26) continue;
        overlap += Opaque(s, a.left + x, a.top + y) && Opaque(s, a.left + nx, a.top + ny);
      }
    EXPECT_EQ(overlap, 0) << o.dx << "," << o.dy;
  }
}

TEST(StonePictures, BallsInTheColourOfTheirFields) {
  const Surface stones = Load("steine/steinem.bmp", kBlack565);
  const Surface fields = Load("steine/felderm.bmp", kBlack565);
  for (int colour = 1; colour <= 6; ++colour) {
    SCOPED_TRACE(colour);
    const Rect r = CellOf(4, 3, 1, colour);
    ExpectCornersClear(stones, r);
    EXPECT_TRUE(Opaque(stones, r.left + 13, r.top + 12));
    EXPECT_TRUE(Opaque(stones, r.left + 2, r.top + 12));
    // Stone and field share the variant number as their colour. Only hue is compared, so shading
    // and the symbol's lightness matter little.
    EXPECT_LT(HueDistance(MeanOf(stones, r), MeanOf(fields, CellOf(4, 1, 1, colour))), 20);
  }
}

// Pixels clearly lighter than the ball around them, near the middle: where the symbol is.
std::vector<bool> SymbolMask(const Surface& s, const Rect& r) {
  std::vector<int> light;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (Opaque(s, x, y)) light.push_back(Brightness(s.at(x, y)));
  // The median stands for the ball itself as long as the symbol covers less than half of it. The
  // cell needs at least one opaque pixel, or there is no median to read.
  std::nth_element(light.begin(), light.begin() + light.size() / 2, light.end());
  const int median = light[light.size() / 2];
  std::vector<bool> mask;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const int dx = x - (r.left + 13), dy = y - (r.top + 12);
      // Within 6 pixels of the ball's middle and 30 percent above the median: a median of 30 asks
      // for more than 39. Pixels outside the circle are pushed as false, so the same index means
      // the same place in every mask.
      mask.push_back(dx * dx + dy * dy <= 36 && Brightness(s.at(x, y)) > median * 1.3);
    }
  return mask;
}

TEST(StonePictures, SymbolsTellTheStonesApartWithoutColour) {
  const Surface s = Load("steine/steinem.bmp", kBlack565);
  std::vector<std::vector<bool>> masks;
  for (int colour = 1; colour <= 6; ++colour)
    masks.push_back(SymbolMask(s, CellOf(4, 3, 1, colour)));
  for (size_t a = 0; a < masks.size(); ++a) {
    EXPECT_GT(std::count(masks[a].begin(), masks[a].end(), true), 15) << a + 1;
    for (size_t b = a + 1; b < masks.size(); ++b) {
      int differ = 0;
      // Counts the places where just one of the two symbols has ink.
      for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
      EXPECT_GE(differ, 12) << "colours " << a + 1 << " and " << b + 1;
    }
  }
}

TEST(ShadowPictures, DarkOverMagentaAndDarkerUnderAStone) {
  const Surface s = Load("steine/schatten.bmp", kMagenta565);
  int shaded[3] = {};
  for (int state = 1; state <= 2; ++state) {
    const Rect r = CellOf(4, 2, state, 1);
    ExpectCornersClear(s, r);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (Opaque(s, x, y)) {
          ++shaded[state];
          EXPECT_LT(Brightness(s.at(x, y)), 8);
        }
  }
  EXPECT_GT(shaded[1], 40);
  // State 2 is the shadow under a stone. Integer arithmetic: 41 pixels in state 1 ask for more
  // than 61 here.
  EXPECT_GT(shaded[2], shaded[1] * 3 / 2);
}

TEST(ExplosionPictures, EveryCellStaysInsideItsSquare) {
  const Surface s = Load("effekte/expl.bmp", kBlack565);
  for (int colour = 1; colour <= 6; ++colour)
    for (int step = 1; step <= 28; ++step) {
      // For explosions the state argument is the animation step and the variant is the colour.
      const Rect r = CellOf(8, 1, step, colour);
      int on_edge = 0;
      for (int i = 0; i < 75; ++i) {
        // Corner pixels are counted twice, which does not matter as only zero passes.
        on_edge += Opaque(s, r.left + i, r.top) + Opaque(s, r.left + i, r.bottom - 1);
        on_edge += Opaque(s, r.left, r.top + i) + Opaque(s, r.right - 1, r.top + i);
      }
      EXPECT_EQ(on_edge, 0) << colour << "/" << step;
    }
}

TEST(ExplosionPictures, TheShownStepsGrowThenFadeInTheStoneColour) {
  const Surface s = Load("effekte/expl.bmp", kBlack565);
  const Surface stones = Load("steine/steinem.bmp", kBlack565);
  for (int colour = 1; colour <= 6; ++colour) {
    SCOPED_TRACE(colour);
    // 29 entries let a step be its own index; the entries below 5 stay 0 and cannot become the
    // peak.
    std::vector<int> count(29, 0);
    for (int step = 5; step <= 28; ++step)
      count[step] = MeanOf(s, CellOf(8, 1, step, colour)).count;
    // The first of equal maxima wins, so a plateau counts from its earliest step.
    const int peak = int(std::max_element(count.begin(), count.end()) - count.begin());
    EXPECT_GT(count[5], 0);
    EXPECT_GE(peak, 8);
    EXPECT_LE(peak, 20);
    EXPECT_LT(count[28], count[peak] / 4);
    // Step 14 is the centre of the range allowed for the peak, 8 to 20.
    const Mean middle = MeanOf(s, CellOf(8, 1, 14, colour));
    EXPECT_LT(HueDistance(middle, MeanOf(stones, CellOf(4, 3, 1, colour))), 30);
  }
}

int KeyPixels(const Surface& s, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += !Opaque(s, x, y);
  return n;
}

TEST(FramePicture, PiecesAreSolidAndOnlyTheDialogShowsInTheMiddle) {
  const Surface s = Load("layouts/layout2.bmp", kBlack565);
  for (int variant = 1; variant <= 5; ++variant)
    EXPECT_EQ(KeyPixels(s, CellOf(2, 1, 0, variant)), 0) << "piece " << variant;
  const Rect dialog = CellOf(2, 1, 0, 5);
  const Rect middle{100, 60, 590, 540};
  const int middle_area = (middle.right - middle.left) * (middle.bottom - middle.top);
  const int dialog_area = (dialog.right - dialog.left) * (dialog.bottom - dialog.top);
  // The dialog is solid, so if it lies wholly inside this window and the rest is key, the key
  // pixels are the window less the dialog. A stray drawn pixel beside it makes the count fall
  // short.
  EXPECT_EQ(KeyPixels(s, middle), middle_area - dialog_area);
}

TEST(FloorPicture, ThirteenPatternsBrighteningOverThirtyOneLevels) {
  Surface s = testing::LoadGenerated("fboden/fliesenm.bmp");
  s.SetTransparent(0xFFFF);  // the floor has no key: count every pixel, black ones too
  for (int i = 0; i < 640; ++i) EXPECT_EQ(s.at(i, 5), 0) << "row 0 is unused";
  for (int kind = 1; kind <= 13; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(s.at(5, 20 * kind + 5), 0) << "column 0 is unused";
    // Below any brightness, so level 1 passes even if it is entirely black.
    double previous = -1;
    for (int level = 1; level <= 31; ++level) {
      // Levels run across and kinds down in 20 pixel tiles: kind 13 at level 31 starts at 620,
      // 260.
      const double b =
          MeanOf(s, {20 * level, 20 * kind, 20 * level + 20, 20 * kind + 20}).brightness;
      EXPECT_GT(b, previous) << level;
      previous = b;
      if (level == 1) {
        EXPECT_LT(b, 3);
      }
      if (level == 31) {
        EXPECT_GT(b, 24);
      }
    }
  }
}

TEST(FloorPicture, ThePatternsDifferFromEachOther) {
  const Surface s = testing::LoadGenerated("fboden/fliesenm.bmp");
  auto difference = [&](int a, int b) {
    double sum = 0;
    // Compares the tiles at level 31 pixel by pixel, so two patterns of equal mean but different
    // layout still differ. If half the pixels are 10 apart, the result is 5 and passes.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        sum +=
            std::abs(Brightness(s.at(620 + x, 20 * a + y)) - Brightness(s.at(620 + x, 20 * b + y)));
    return sum / 400;
  };
  for (int a = 1; a <= 13; ++a)
    for (int b = a + 1; b <= 13; ++b) EXPECT_GT(difference(a, b), 4) << a << " and " << b;
}

}  // namespace
}  // namespace mx
