/*
 * Tries two colour clamps on a cube of 4096 neighbouring colours each and compares the results
 * through MatchColour. No result may match the key, and a colour that did not match it beforehand
 * must come back unchanged.
 */
#include <gtest/gtest.h>

#include "assetgen/canvas.h"
#include "platform/surface.h"

namespace mx {
namespace {

using assetgen::Rgb;

struct ClampCase {
  const char* name;
  Rgb (*clamp)(Rgb);
  uint16_t key;
  int r0, g0, b0;  // corner of the 16 x 16 x 16 cube of colours tried
};

class KeyClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(KeyClampTest, MovesOffTheKeyOnlyWhatTheDisplayWouldTurnIntoIt) {
  const ClampCase& c = GetParam();
  // Counted in int because the magenta cube runs from 240 to 255, and the end value 256 does not
  // fit a uint8_t.
  for (int r = c.r0; r < c.r0 + 16; ++r)
    for (int g = c.g0; g < c.g0 + 16; ++g)
      for (int b = c.b0; b < c.b0 + 16; ++b) {
        const Rgb in{uint8_t(r), uint8_t(g), uint8_t(b)};
        const Rgb out = c.clamp(in);
        EXPECT_NE(MatchColour(out.r, out.g, out.b), c.key) << r << "," << g << "," << b;
        if (MatchColour(in.r, in.g, in.b) != c.key) {
          EXPECT_EQ(out, in) << r << "," << g << "," << b;
        }
      }
}

INSTANTIATE_TEST_SUITE_P(
    BothKeys, KeyClampTest,
    ::testing::Values(ClampCase{"black", &assetgen::KeepOffBlack, kBlack565, 0, 0, 0},
                      ClampCase{"magenta", &assetgen::KeepOffMagenta, kMagenta565, 240, 0, 240}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mx
