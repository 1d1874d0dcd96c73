// The picture widened to 32 bits and blown up by whole multiples, one rectangle at a time.
#include "platform/widen.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx {
namespace {

TEST(Widen, ChannelsReachFullBrightness) {
  EXPECT_EQ(Widen565(0x0000), 0x000000u);
  EXPECT_EQ(Widen565(0xFFFF), 0xFFFFFFu);
  EXPECT_EQ(Widen565(MatchColour(255, 0, 255)), 0xFF00FFu);
  EXPECT_EQ(Widen565(MatchColour(0, 128, 0)), 0x008200u);  // 32 of 63 green
}

// A rectangle blown up three times lands as blocks at its own place, the rest left alone.
TEST(Widen, RectangleBecomesBlocksAtItsPlace) {
  Surface picture(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) picture.row(y)[x] = uint16_t(x + 4 * y + 1);
  constexpr int k = 3, w = 4 * k, h = 3 * k;
  std::vector<uint32_t> out(w * h, 0xABCDEFu);
  const Rect r{1, 1, 3, 3};
  WidenRect(picture, r, k, out.data() + r.top * k * w + r.left * k, w * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool inside = x >= 3 && x < 9 && y >= 3;
      const uint32_t want = inside ? Widen565(picture.at(x / k, y / k)) : 0xABCDEFu;
      ASSERT_EQ(out[y * w + x], want) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace mx
