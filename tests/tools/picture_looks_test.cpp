// How the pictures work together on the screen: texts on dark enough ground, floors of one
// mid tone, shadows that merge where they overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/generated_res.h"

namespace mx {
namespace {

// Channel sums in RGB565 units; white is 93.
int Brightness(uint16_t p) {
  return (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31);
}

double MeanBrightness(const Surface& s, const Rect& r) {
  double sum = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) sum += Brightness(s.at(x, y));
  return sum / ((r.right - r.left) * (r.bottom - r.top));
}

struct TextArea {
  const char* what;
  Rect area;  // where the game writes, glyph cells included
};

// From the side panel's and the exit question's text positions.
constexpr TextArea kTextAreas[] = {
    {"game-type menu", {646, 60, 780, 155}}, {"statistics", {650, 200, 780, 400}},
    {"winners", {646, 446, 780, 525}},       {"title lines", {636, 555, 790, 595}},
    {"exit question", {255, 230, 541, 285}},
};

TEST(FramePicture, ThePanelTextsLieOnDarkGlass) {
  const Surface frame = testing::LoadGenerated("layouts/layout2.bmp");
  for (const TextArea& t : kTextAreas) {
    int brightest = 0;
    for (int y = t.area.top; y < t.area.bottom; ++y)
      for (int x = t.area.left; x < t.area.right; ++x)
        brightest = std::max(brightest, Brightness(frame.at(x, y)));
    EXPECT_LE(brightest, 12) << t.what;
  }
}

TEST(ButtonPictures, TheGreenLabelsStandOutOnEveryFace) {
  // The darkest ink of the small green font, its shadow left aside.
  const Surface font = testing::LoadGenerated("schriftz/font1gruen.bmp");
  int darkest_ink = 93;
  for (uint16_t p : font.pixels())
    if (p != kMagenta565 && Brightness(p) > 10) darkest_ink = std::min(darkest_ink, Brightness(p));
  // Labels are written around the button's middle, one line or two.
  const Surface buttons = testing::LoadGenerated("layouts/knoepfe2.bmp");
  for (int variant = 1; variant <= 6; ++variant)
    for (int state = 1; state <= 3; ++state) {
      const int top = 144 * (variant - 1) + 48 * (state - 1);
      int brightest = 0;
      for (int y = top + 15; y < top + 33; ++y)
        for (int x = 12; x < 52; ++x) brightest = std::max(brightest, Brightness(buttons.at(x, y)));
      EXPECT_LT(brightest * 5, darkest_ink * 4) << "variant " << variant << " state " << state;
    }
}

TEST(FloorPicture, FullLightIsAMidToneOnEveryPattern) {
  // Not so bright that the texts drown where the lights pool, not so dark that the pattern
  // disappears.
  const Surface s = testing::LoadGenerated("fboden/fliesenm.bmp");
  for (int kind = 1; kind <= 13; ++kind) {
    const double b = MeanBrightness(s, {620, 20 * kind, 640, 20 * kind + 20});
    EXPECT_GE(b, 28) << "kind " << kind;
    EXPECT_LE(b, 46) << "kind " << kind;
  }
}

struct Grid {
  const char* what;
  int x0, dx, shift, y0, dy, columns, rows;  // odd rows are shifted by `shift`
};

constexpr Grid kGrids[] = {
    {"board", 157, 42, 21, 294, 12, 9, 10},
    {"storage", 150, 30, 0, 106, 26, 14, 3},
};

constexpr int kWindow = 6;

// The largest share of shaded pixels in any 6 x 6 window of the mask.
template <typename Shaded>
double DensestWindow(int width, int height, Shaded shaded) {
  int best = 0;
  for (int y = 0; y + kWindow <= height; ++y)
    for (int x = 0; x + kWindow <= width; ++x) {
      int n = 0;
      for (int j = 0; j < kWindow; ++j)
        for (int i = 0; i < kWindow; ++i) n += shaded(x + i, y + j);
      best = std::max(best, n);
    }
  return best / double(kWindow * kWindow);
}

TEST(ShadowPictures, OverlappingShadowsAreNoDarkerThanOne) {
  // A stone's shadow reaches under its neighbours' cells. Shadows are copied, so where they
  // overlap the union of their pixels is shaded: unless the patterns line up on the grid, they
  // fill each other's gaps and the shade turns black there.
  const Surface s = testing::LoadGenerated("steine/schatten.bmp");
  const double stone =
      DensestWindow(27, 27, [&](int x, int y) { return s.at(x, 27 + y) != kMagenta565; });
  EXPECT_GT(stone, 0.4);
  for (const Grid& g : kGrids) {
    std::vector<std::vector<bool>> screen(600, std::vector<bool>(800, false));
    for (int j = 0; j < g.rows; ++j)
      for (int i = 0; i < g.columns; ++i) {
        const int x = g.x0 + g.dx * i + (j % 2) * g.shift, y = g.y0 + g.dy * j;
        const int top = 27 * ((i + j) % 2);  // empty cells beside cells holding a stone
        for (int sy = 0; sy < 27; ++sy)
          for (int sx = 0; sx < 27; ++sx)
            if (s.at(sx, top + sy) != kMagenta565) screen[y - 3 + sy][x - 3 + sx] = true;
      }
    const double merged = DensestWindow(800, 600, [&](int x, int y) { return screen[y][x]; });
    EXPECT_LE(merged, stone) << g.what;
  }
}

}  // namespace
}  // namespace mx
