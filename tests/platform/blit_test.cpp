/*
 * Checks three operations on 16-bit 5-6-5 surfaces: a copy that leaves out one key colour, a draw
 * that adds the source channel by channel, and the darkening of a rectangle. The tests prepare
 * small surfaces, make a call and read pixels back, several over the whole destination so that a
 * stray write shows too. The copy refuses a target that hangs over an edge, while the additive
 * draw and the darkening clip it.
 */
#include "platform/blit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace mx {
namespace {

// Red takes the top five bits, green the middle six and blue the low five: Rgb(1, 2, 3) is 2048 +
// 64 + 3 = 2115. Nothing is masked, so a green of 64 would set red's lowest bit.
constexpr uint16_t Rgb(int r5, int g6, int b5) {
  return uint16_t(r5 << 11 | g6 << 5 | b5);
}

// A 4 x 4 source whose pixels all differ and are never black.
Surface NumberedSource() {
  Surface s(4, 4);
  for (int y = 0; y < 4; ++y) {
    // Row and column each get a hex digit of their own: x = 2, y = 1 gives 0x1012, so a wrong
    // pixel tells where it came from.
    for (int x = 0; x < 4; ++x) s.row(y)[x] = uint16_t(0x1000 + 16 * y + x);
  }
  return s;
}

struct RefusedCopy {
  const char* name;
  int x, y;
  Rect src;
};

void PrintTo(const RefusedCopy& c, std::ostream* os) {
  *os << c.name;
}

class KeyedCopyRefusal : public ::testing::TestWithParam<RefusedCopy> {};

TEST_P(KeyedCopyRefusal, DrawsNothing) {
  const RefusedCopy& c = GetParam();
  Surface dst(10, 10);
  // The source holds 0x1000 to 0x1033, so this background cannot be mistaken for a copied pixel.
  dst.Fill(0x1234);
  EXPECT_FALSE(KeyedCopy(dst, c.x, c.y, NumberedSource(), c.src));
  for (uint16_t p : dst.pixels()) ASSERT_EQ(p, 0x1234);
}

// The overhanging cases miss by a single pixel: over_right ends at 7 + 4 = 11 in a width of 10.
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedCopyRefusal,
    ::testing::Values(RefusedCopy{"over_left", -1, 3, {0, 0, 4, 4}},
                      RefusedCopy{"over_right", 7, 3, {0, 0, 4, 4}},
                      RefusedCopy{"over_top", 3, -1, {0, 0, 4, 4}},
                      RefusedCopy{"over_bottom", 3, 7, {0, 0, 4, 4}},
                      RefusedCopy{"source_left_of_bitmap", 0, 0, {-1, 0, 3, 4}},
                      RefusedCopy{"source_right_of_bitmap", 0, 0, {1, 0, 5, 4}},
                      RefusedCopy{"source_below_bitmap", 0, 0, {0, 1, 4, 5}},
                      RefusedCopy{"empty_width", 0, 0, {2, 0, 2, 4}},
                      RefusedCopy{"empty_height", 0, 0, {0, 3, 4, 3}},
                      RefusedCopy{"inverted", 0, 0, {3, 3, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyedCopy, CopiesPartOfSourceIntoTheCornerAndLeavesOutTheTransparentColour) {
  Surface src = NumberedSource();
  src.SetTransparent(kMagenta565);
  // Source corner (1, 1) goes to (7, 7), so this pixel lands at (2 + 6, 1 + 6) = (8, 7).
  src.row(1)[2] = kMagenta565;
  Surface dst(10, 10);
  dst.Fill(0x0042);
  // Source columns 1..3, rows 1..3 to the bottom-right corner, touching both edges.
  ASSERT_TRUE(KeyedCopy(dst, 7, 7, src, {1, 1, 4, 4}));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 7 && y >= 7;
      uint16_t expected = inside ? src.at(x - 6, y - 6) : 0x0042;
      if (inside && x == 8 && y == 7) expected = 0x0042;  // the magenta pixel
      ASSERT_EQ(dst.at(x, y), expected) << x << "," << y;
    }
  }
}

TEST(KeyedCopy, BlackIsLeftOutUntilAnotherColourIsTransparent) {
  Surface src(2, 1);
  src.row(0)[0] = kBlack565;
  src.row(0)[1] = kMagenta565;
  Surface dst(2, 1);
  dst.Fill(0x0042);
  ASSERT_TRUE(KeyedCopy(dst, 0, 0, src, {0, 0, 2, 1}));
  EXPECT_EQ(dst.at(0, 0), 0x0042);
  EXPECT_EQ(dst.at(1, 0), kMagenta565);
  src.SetTransparent(kMagenta565);
  // Without this refill the magenta of the first copy would still be at (1, 0), where the last
  // check expects the background.
  dst.Fill(0x0042);
  ASSERT_TRUE(KeyedCopy(dst, 0, 0, src, {0, 0, 2, 1}));
  EXPECT_EQ(dst.at(0, 0), kBlack565);
  EXPECT_EQ(dst.at(1, 0), 0x0042);
}

struct AddedPixel {
  const char* name;
  uint16_t screen, glyph;
  int strength;
  uint16_t expected;
};

void PrintTo(const AddedPixel& c, std::ostream* os) {
  *os << c.name;
}

class AdditivePixel : public ::testing::TestWithParam<AddedPixel> {};

TEST_P(AdditivePixel, AddsEachChannelSaturating) {
  const AddedPixel& c = GetParam();
  Surface dst(1, 1), src(1, 1);
  dst.Fill(c.screen);
  src.Fill(c.glyph);
  ASSERT_TRUE(AdditiveDraw(dst, {0, 0, 1, 1}, src, {0, 0, 1, 1}, true, c.strength));
  EXPECT_EQ(dst.at(0, 0), c.expected);
}

// Each sum is capped within its own channel. In blue_saturates_alone 30 + 30 = 60 must become 31;
// added as one packed number it would carry into green, giving 21 green and 28 blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdditivePixel,
    ::testing::Values(
        AddedPixel{"full_strength_onto_black", 0, Rgb(31, 63, 31), 255, Rgb(31, 63, 31)},
        AddedPixel{"above_255_is_unscaled", Rgb(1, 2, 3), Rgb(4, 5, 6), 1000, Rgb(5, 7, 9)},
        AddedPixel{"red_saturates_alone", Rgb(20, 10, 3), Rgb(20, 10, 3), 255, Rgb(31, 20, 6)},
        AddedPixel{"green_saturates_alone", Rgb(2, 40, 3), Rgb(2, 40, 3), 255, Rgb(4, 63, 6)},
        AddedPixel{"blue_saturates_alone", Rgb(2, 10, 30), Rgb(2, 10, 30), 255, Rgb(4, 20, 31)},
        AddedPixel{"all_saturate", Rgb(31, 63, 31), Rgb(31, 63, 31), 255, Rgb(31, 63, 31)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdditiveDraw, HalfStrengthAddsAboutHalf) {
  Surface dst(1, 1), src(1, 1);
  src.Fill(Rgb(30, 60, 20));
  // 128 / 255 of 30, 60 and 20 is about 15.1, 30.1 and 10.0; the tolerance of 1 leaves the
  // rounding open.
  ASSERT_TRUE(AdditiveDraw(dst, {0, 0, 1, 1}, src, {0, 0, 1, 1}, true, 128));
  const uint16_t p = dst.at(0, 0);
  EXPECT_NEAR(p >> 11, 15, 1);
  EXPECT_NEAR((p >> 5) & 63, 30, 1);
  EXPECT_NEAR(p & 31, 10, 1);
  EXPECT_FALSE(AdditiveDraw(dst, {0, 0, 1, 1}, src, {0, 0, 1, 1}, true, 0));
}

TEST(AdditiveDraw, TransparentPixelsAreSkippedOnlyWhenAsked) {
  Surface src(2, 1);
  src.row(0)[0] = kBlack565;  // the transparent colour of a new surface
  src.row(0)[1] = Rgb(1, 1, 1);
  src.SetTransparent(Rgb(1, 1, 1));
  Surface dst(2, 1);
  dst.Fill(Rgb(2, 2, 2));
  ASSERT_TRUE(AdditiveDraw(dst, {0, 0, 2, 1}, src, {0, 0, 2, 1}, true, 255));
  EXPECT_EQ(dst.at(1, 0), Rgb(2, 2, 2));
  // The first draw left (1, 0) at 2 in each channel, so adding 1 without the skip gives 3.
  ASSERT_TRUE(AdditiveDraw(dst, {0, 0, 2, 1}, src, {0, 0, 2, 1}, false, 255));
  EXPECT_EQ(dst.at(1, 0), Rgb(3, 3, 3));
}

TEST(AdditiveDraw, ClipsTheDestinationAndKeepsTheSourceAligned) {
  const Surface src = NumberedSource();
  // Left unfilled: the sums equal the source only if a new surface starts black.
  Surface dst(3, 3);
  // Hanging over the top-left corner by one pixel each way: source (1..3, 1..3) lands on (0..2).
  ASSERT_TRUE(AdditiveDraw(dst, {-1, -1, 3, 3}, src, {0, 0, 4, 4}, false, 255));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.at(x, y), src.at(x + 1, y + 1)) << x << "," << y;
  }
}

TEST(AdditiveDraw, RefusesWhatCannotBeDrawn) {
  const Surface src = NumberedSource();
  struct Case {
    const char* name;
    Rect dst_rect, src_rect;
  };
  // Clipping applies to the destination alone. A source rectangle one column past the bitmap is
  // refused, and so are rectangles of different sizes, since nothing is stretched.
  const std::vector<Case> cases = {
      {"wholly_off_screen", {5, 0, 9, 4}, {0, 0, 4, 4}},
      {"source_outside_bitmap", {0, 0, 4, 4}, {1, 0, 5, 4}},
      {"sizes_differ", {0, 0, 3, 4}, {0, 0, 4, 4}},
      {"empty", {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Surface dst(4, 4);
    dst.Fill(0x0042);
    EXPECT_FALSE(AdditiveDraw(dst, c.dst_rect, src, c.src_rect, false, 255)) << c.name;
    for (uint16_t p : dst.pixels()) ASSERT_EQ(p, 0x0042) << c.name;
  }
}

TEST(DarkenRect, HalvesEachChannelOnItsOwn) {
  struct Case {
    uint16_t before, after;
  };
  // Odd channels round down; no channel's low bit leaks into its neighbour.
  const Case cases[] = {{Rgb(31, 63, 31), Rgb(15, 31, 15)}, {Rgb(1, 1, 1), 0},
                        {Rgb(31, 0, 0), Rgb(15, 0, 0)},     {Rgb(0, 63, 0), Rgb(0, 31, 0)},
                        {Rgb(0, 0, 31), Rgb(0, 0, 15)},     {Rgb(20, 41, 7), Rgb(10, 20, 3)}};
  // Shifting the packed value alone would fail on Rgb(1, 1, 1): 0x0821 >> 1 is 0x0410, with red's
  // low bit in green and green's in blue.
  for (const Case& c : cases) {
    Surface s(1, 1);
    s.Fill(c.before);
    DarkenRect(s, 0, 0, 1, 1);
    EXPECT_EQ(s.at(0, 0), c.after) << std::hex << c.before;
  }
}

TEST(DarkenRect, TouchesOnlyTheRectangleClippedToTheSurface) {
  struct Case {
    const char* name;
    Rect rect;    // as passed
    Rect inside;  // what it darkens
  };
  // Right and bottom are exclusive: {3, 2, 99, 99} on the 5 x 4 surface darkens columns 3 and 4 of
  // rows 2 and 3. An all-zero `inside` matches no pixel.
  const Case cases[] = {{"inside", {1, 2, 4, 3}, {1, 2, 4, 3}},
                        {"over_the_top_left", {-3, -2, 2, 1}, {0, 0, 2, 1}},
                        {"over_the_bottom_right", {3, 2, 99, 99}, {3, 2, 5, 4}},
                        {"off_the_surface", {6, 0, 9, 4}, {0, 0, 0, 0}},
                        {"empty", {2, 2, 2, 3}, {0, 0, 0, 0}}};
  // Its channels are even, so halving is exact, and a pixel darkened twice would show as Rgb(4, 8,
  // 4).
  const uint16_t grey = Rgb(16, 32, 16);
  for (const Case& c : cases) {
    Surface s(5, 4);
    s.Fill(grey);
    DarkenRect(s, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        const bool in =
            x >= c.inside.left && x < c.inside.right && y >= c.inside.top && y < c.inside.bottom;
        ASSERT_EQ(s.at(x, y), in ? Rgb(8, 16, 8) : grey) << c.name << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace mx
