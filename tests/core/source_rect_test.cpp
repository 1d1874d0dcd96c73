/*
 * Checks SourceRect, which maps an object's group, index, state and variant to the edges of its
 * cell in the bitmap. Right and bottom lie one past the cell, so right minus left is its width,
 * and a combination without a picture gives four zeros.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/object_step.h"

namespace mx {
namespace {

// The edges are listed as left, right, top, bottom, so both horizontal ones come before the
// vertical ones.
struct RectCase {
  const char* name;
  int16_t group, index, state, variant;
  int left, right, top, bottom;
};

class SourceRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(SourceRectTest, CellWithinTheBitmap) {
  const RectCase& c = GetParam();
  const SourceEdges e = SourceRect(c.group, c.index, c.state, c.variant);
  EXPECT_EQ(e.left, c.left);
  EXPECT_EQ(e.right, c.right);
  EXPECT_EQ(e.top, c.top);
  EXPECT_EQ(e.bottom, c.bottom);
}

// Buttons have three states per variant in rows of 48: variant 6 in state 2 starts at (5 * 3 + 1)
// * 48 = 768, whatever the index. In group 4, indexes 1 and 3 take their row from the variant, but
// index 2 from the state. Explosions use both, the variant for the column and the state for the
// row: 5 * 75 = 375 and 27 * 75 = 2025.
INSTANTIATE_TEST_SUITE_P(
    Groups, SourceRectTest,
    ::testing::Values(RectCase{"TopBar", 2, 1, 0, 1, 0, 800, 0, 60},
                      RectCase{"LeftBar", 2, 1, 0, 2, 0, 100, 60, 540},
                      RectCase{"BottomBar", 2, 1, 0, 3, 0, 800, 540, 600},
                      RectCase{"RightPanel", 2, 1, 0, 4, 590, 800, 60, 540},
                      RectCase{"ConfirmPicture", 2, 1, 7, 5, 240, 560, 190, 410},
                      RectCase{"FrameVariant6Empty", 2, 1, 0, 6, 0, 0, 0, 0},
                      RectCase{"FrameVariant0Empty", 2, 1, 0, 0, 0, 0, 0, 0},
                      RectCase{"FrameIndex2Empty", 2, 2, 0, 1, 0, 0, 0, 0},
                      RectCase{"ButtonFirstIdle", 3, 1, 1, 1, 0, 64, 0, 48},
                      RectCase{"ButtonFirstPressed", 3, 1, 3, 1, 0, 64, 96, 144},
                      RectCase{"ButtonSixthHover", 3, 1, 2, 6, 0, 64, 768, 816},
                      RectCase{"ButtonAnyIndex", 3, 4, 2, 2, 0, 64, 192, 240},
                      RectCase{"FieldColour1", 4, 1, 1, 1, 0, 28, 0, 26},
                      RectCase{"TopFieldPlain", 4, 1, 1, 8, 0, 28, 182, 208},
                      RectCase{"ShadowState2", 4, 2, 2, 1, 0, 27, 27, 54},
                      RectCase{"StoneColour6", 4, 3, 1, 6, 0, 27, 125, 150},
                      RectCase{"BoardIndex4Empty", 4, 4, 1, 1, 0, 0, 0, 0},
                      RectCase{"ExplosionFirst", 8, 1, 1, 1, 0, 75, 0, 75},
                      RectCase{"ExplosionLast", 8, 1, 28, 6, 375, 450, 2025, 2100},
                      RectCase{"Group1Empty", 1, 1, 1, 1, 0, 0, 0, 0},
                      RectCase{"Group11Empty", 11, 1, 1, 1, 0, 0, 0, 0},
                      RectCase{"Group0Empty", 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mx
