// The picture as each plan shows it, worked out a rectangle at a time.
#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx {
namespace {

TEST(PictureScaler, WidenedChannelsReachFullBrightness) {
  EXPECT_EQ(Widen565(0x0000), 0x000000u);
  EXPECT_EQ(Widen565(0xFFFF), 0xFFFFFFu);
  EXPECT_EQ(Widen565(MatchColour(255, 0, 255)), 0xFF00FFu);
  EXPECT_EQ(Widen565(MatchColour(0, 128, 0)), 0x008200u);  // 32 of 63 green
}

Surface Noise(uint32_t seed) {
  Surface picture(800, 600);
  uint32_t x = seed;
  for (uint16_t& p : picture.pixels()) {
    x = x * 1664525u + 1013904223u;
    p = uint16_t(x >> 16);
  }
  return picture;
}

std::vector<uint32_t> ScaleAll(PictureScaler& scaler, const Surface& picture) {
  std::vector<uint32_t> view(size_t(scaler.width()) * scaler.height());
  scaler.Scale(picture, Rect{0, 0, scaler.width(), scaler.height()}, view.data(),
               scaler.width() * 4);
  return view;
}

// Whole multiples are plain blocks: every view pixel is its picture pixel.
TEST(PictureScaler, WholeMultiplesAreBlocksOfThePicturesPixels) {
  const Surface picture = Noise(1);
  for (int k : {1, 2, 3}) {
    const ScalePlan plan = PlanScaling(800 * k, 600 * k, Scaling::Pixel);
    PictureScaler scaler(plan, 800, 600);
    const std::vector<uint32_t> view = ScaleAll(scaler, picture);
    for (int y = 0; y < 600 * k; y += 7)
      for (int x = 0; x < 800 * k; x += 5)
        ASSERT_EQ(view[size_t(y) * 800 * k + x], Widen565(picture.at(x / k, y / k))) << k;
  }
}

// Sharp keeps a blown-up pixel's inside its own colour: across one picture row, a view pixel
// is either one of the two picture pixels it lies between or, at most one a boundary, a mix.
TEST(PictureScaler, SharpMixesOnlyAtTheBoundariesOfBlownUpPixels) {
  const Surface picture = Noise(2);
  const ScalePlan plan = PlanScaling(1366, 768, Scaling::Sharp);  // 1.28 x, blown up 2 x
  PictureScaler scaler(plan, 800, 600);
  const std::vector<uint32_t> view = ScaleAll(scaler, picture);
  int mixed = 0;
  for (int x = 0; x < plan.view.w; ++x) {
    const uint32_t shown = view[size_t(x)];  // view row 0 reads picture row 0 alone
    const int px = x * 800 / plan.view.w;
    const bool pure = shown == Widen565(picture.at(px, 0)) ||
                      (px > 0 && shown == Widen565(picture.at(px - 1, 0))) ||
                      (px < 799 && shown == Widen565(picture.at(px + 1, 0)));
    mixed += !pure;
  }
  EXPECT_LE(mixed, 800) << "one boundary a picture pixel at most";
  EXPECT_GE(mixed, 100) << "the filter does blend where blown-up pixels meet";
}

// A changed rectangle scaled alone, inside what it reaches, gives the very pixels the whole
// picture scaled afresh gives: for every mode and at sizes above and below 1x.
TEST(PictureScaler, AChangedRectangleAloneGivesTheWholePicturesPixels) {
  struct Case {
    int w, h;
    Scaling scaling;
  } const cases[] = {{1366, 768, Scaling::Sharp},  {1920, 1080, Scaling::Sharp},
                     {2560, 1440, Scaling::Sharp}, {1366, 768, Scaling::Smooth},
                     {1600, 1200, Scaling::Pixel}, {640, 480, Scaling::Sharp},
                     {1000, 700, Scaling::Smooth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " " << int(c.scaling));
    const ScalePlan plan = PlanScaling(c.w, c.h, c.scaling);
    PictureScaler scaler(plan, 800, 600);
    const Surface before = Noise(3);
    std::vector<uint32_t> shown = ScaleAll(scaler, before);
    Surface after = before;
    const Rect changed[] = {{0, 0, 40, 20}, {397, 301, 403, 302}, {760, 580, 800, 600}};
    const Surface other = Noise(4);
    for (const Rect& r : changed)
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) after.row(y)[x] = other.at(x, y);
    for (const Rect& r : changed) {
      const Rect reach = scaler.Reach(r);
      ASSERT_FALSE(IsEmpty(reach));
      scaler.Scale(after, reach, shown.data() + size_t(reach.top) * scaler.width() + reach.left,
                   scaler.width() * 4);
    }
    const std::vector<uint32_t> fresh = ScaleAll(scaler, after);
    ASSERT_EQ(shown.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i)
      ASSERT_EQ(shown[i], fresh[i])
          << "view pixel " << i % scaler.width() << "," << i / scaler.width();
  }
}

}  // namespace
}  // namespace mx
