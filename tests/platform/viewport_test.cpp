// The picture's place on the screen and the pointer's place in the picture, for every scaling mode.
#include "platform/viewport.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

const char* Name(Scaling s) {
  return s == Scaling::Sharp ? "sharp" : s == Scaling::Pixel ? "pixel" : "smooth";
}

struct PlanCase {
  int out_w, out_h;
  Scaling scaling;
  ViewRect view;
  int prescale;
  bool linear;
};

// The common desktops, the picture's own size and a smaller window, in every mode.
constexpr PlanCase kPlans[] = {
    {1366, 768, Scaling::Sharp, {171, 0, 1024, 768}, 2, true},
    {1366, 768, Scaling::Pixel, {283, 84, 800, 600}, 1, false},
    {1366, 768, Scaling::Smooth, {171, 0, 1024, 768}, 1, true},
    {1536, 864, Scaling::Sharp, {192, 0, 1152, 864}, 2, true},
    {1536, 864, Scaling::Pixel, {368, 132, 800, 600}, 1, false},
    {1536, 864, Scaling::Smooth, {192, 0, 1152, 864}, 1, true},
    {1920, 1080, Scaling::Sharp, {240, 0, 1440, 1080}, 2, true},
    {1920, 1080, Scaling::Pixel, {560, 240, 800, 600}, 1, false},
    {1920, 1080, Scaling::Smooth, {240, 0, 1440, 1080}, 1, true},
    {2560, 1440, Scaling::Sharp, {320, 0, 1920, 1440}, 3, true},
    {2560, 1440, Scaling::Pixel, {480, 120, 1600, 1200}, 2, false},
    {2560, 1440, Scaling::Smooth, {320, 0, 1920, 1440}, 1, true},
    {3840, 2160, Scaling::Sharp, {480, 0, 2880, 2160}, 4, true},
    {3840, 2160, Scaling::Pixel, {720, 180, 2400, 1800}, 3, false},
    {3840, 2160, Scaling::Smooth, {480, 0, 2880, 2160}, 1, true},
    {800, 600, Scaling::Sharp, {0, 0, 800, 600}, 1, false},
    {800, 600, Scaling::Pixel, {0, 0, 800, 600}, 1, false},
    {800, 600, Scaling::Smooth, {0, 0, 800, 600}, 1, true},
    {640, 480, Scaling::Sharp, {0, 0, 640, 480}, 1, true},
    {640, 480, Scaling::Pixel, {0, 0, 640, 480}, 1, true},
    {640, 480, Scaling::Smooth, {0, 0, 640, 480}, 1, true},
    // A whole multiple fills without a filter; odd windows letterbox the other way too.
    {1600, 1200, Scaling::Sharp, {0, 0, 1600, 1200}, 2, false},
    {1000, 700, Scaling::Sharp, {33, 0, 933, 700}, 2, true},
    {1000, 700, Scaling::Pixel, {100, 50, 800, 600}, 1, false},
    {800, 1000, Scaling::Sharp, {0, 200, 800, 600}, 1, false},
    {1000, 600, Scaling::Smooth, {100, 0, 800, 600}, 1, true},
    {400, 900, Scaling::Pixel, {0, 300, 400, 300}, 1, true},
};

TEST(Viewport, PlansEveryModeOnCommonScreens) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(::testing::Message() << c.out_w << "x" << c.out_h << " " << Name(c.scaling));
    const ScalePlan plan = PlanScaling(c.out_w, c.out_h, c.scaling);
    EXPECT_EQ(plan.view.x, c.view.x);
    EXPECT_EQ(plan.view.y, c.view.y);
    EXPECT_EQ(plan.view.w, c.view.w);
    EXPECT_EQ(plan.view.h, c.view.h);
    EXPECT_EQ(plan.prescale, c.prescale);
    EXPECT_EQ(plan.linear, c.linear);
    // Sharp's nearest step reaches the size or beyond, never far beyond: the filter only
    // shrinks, by less than one multiple.
    if (c.scaling == Scaling::Sharp && plan.view.w >= 800) {
      EXPECT_GE(plan.prescale * 800, plan.view.w);
      EXPECT_LT((plan.prescale - 1) * 800, plan.view.w);
    }
  }
  const ScalePlan none = PlanScaling(0, 600, Scaling::Sharp);
  EXPECT_EQ(none.view.w, 0);
}

// At every planned place: the picture's corners and centre under the pointer, the bars outside.
// Below 1x a window pixel covers two picture pixels, either of which may be the one hit.
TEST(Viewport, MapsThePointerAtEveryPlan) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(::testing::Message() << c.out_w << "x" << c.out_h << " " << Name(c.scaling));
    const ViewRect& v = c.view;
    const int slack = v.w < 800 ? 1 : 0;
    auto at = [&](int x, int y) { return MapPointer(x, y, c.out_w, c.out_h, c.out_w, c.out_h, v); };
    auto expect_at = [&](int x, int y, int want_x, int want_y) {
      const PointerSpot s = at(x, y);
      EXPECT_TRUE(s.in_window) << x << "," << y;
      EXPECT_NEAR(s.x, want_x, slack) << x << "," << y;
      EXPECT_NEAR(s.y, want_y, slack) << x << "," << y;
    };
    expect_at(v.x, v.y, 0, 0);
    expect_at(v.x + v.w - 1, v.y + v.h - 1, 799, 599);
    expect_at(v.x + v.w / 2, v.y + v.h / 2, 400, 300);
    // A button of the console (HILFE at 253, 27) is hit at its own place scaled.
    expect_at(v.x + (253 * v.w + v.w / 2) / 800, v.y + (27 * v.h + v.h / 2) / 600, 253, 27);
    if (v.x > 0) {
      EXPECT_FALSE(at(v.x - 1, v.y + v.h / 2).in_window);
      EXPECT_FALSE(at(v.x + v.w, v.y + v.h / 2).in_window);
    }
    if (v.y > 0) {
      EXPECT_FALSE(at(v.x + v.w / 2, v.y - 1).in_window);
      EXPECT_FALSE(at(v.x + v.w / 2, v.y + v.h).in_window);
    }
  }
}

TEST(Viewport, WindowScaleFitsTheUsableDesktop) {
  struct Case {
    int asked, usable_w, usable_h, scale;
    bool reduced;
  } const cases[] = {
      {0, 1264, 976, 1, false},   // 1280 x 1024 less the frame: the largest that fits
      {8, 1264, 976, 1, true},    // asked for too much: reduced, and said so
      {2, 2544, 1392, 2, false},  // 2560 x 1440
      {0, 2544, 1392, 2, false}, {0, 3824, 2112, 3, false},  // 3840 x 2160
      {5, 3824, 2112, 3, true},  {1, 600, 400, 1, false},    // never below 1
      {0, 600, 400, 1, false},
  };
  for (const Case& c : cases) {
    const WindowScale fit = FitWindowScale(c.asked, c.usable_w, c.usable_h);
    EXPECT_EQ(fit.scale, c.scale) << c.asked << " on " << c.usable_w << "x" << c.usable_h;
    EXPECT_EQ(fit.reduced, c.reduced) << c.asked << " on " << c.usable_w << "x" << c.usable_h;
  }
}

// The pointer and win_w, win_h are in window coordinates, while out_w, out_h count drawn pixels;
// the two sizes differ on a high DPI screen. want_in tells whether the pointer is on the picture.
struct MapCase {
  const char* what;
  int x, y, win_w, win_h, out_w, out_h;
  Scaling scaling;
  int want_x, want_y;
  bool want_in;
};

TEST(Viewport, MapsThePointerExactly) {
  const MapCase cases[] = {
      {"scale 1 origin", 0, 0, 800, 600, 800, 600, Scaling::Sharp, 0, 0, true},
      {"scale 1 corner", 799, 599, 800, 600, 800, 600, Scaling::Sharp, 799, 599, true},
      {"scale 2", 801, 401, 1600, 1200, 1600, 1200, Scaling::Sharp, 400, 200, true},
      {"scale 2 odd", 3, 5, 1600, 1200, 1600, 1200, Scaling::Sharp, 1, 2, true},
      {"1000x700 pixel, left bar", 99, 300, 1000, 700, 1000, 700, Scaling::Pixel, 0, 250, false},
      {"1000x700 pixel, first pixel", 100, 50, 1000, 700, 1000, 700, Scaling::Pixel, 0, 0, true},
      {"1000x700 pixel, last pixel", 899, 649, 1000, 700, 1000, 700, Scaling::Pixel, 799, 599,
       true},
      {"1000x700 pixel, bottom bar", 500, 650, 1000, 700, 1000, 700, Scaling::Pixel, 400, 599,
       false},
      {"1280x720 pixel", 640, 360, 1280, 720, 1280, 720, Scaling::Pixel, 400, 300, true},
      {"1280x720 smooth", 640, 360, 1280, 720, 1280, 720, Scaling::Smooth, 400, 300, true},
      {"1280x720 smooth, right bar", 1120, 360, 1280, 720, 1280, 720, Scaling::Smooth, 799, 300,
       false},
      {"1920x1080 smooth", 240, 0, 1920, 1080, 1920, 1080, Scaling::Smooth, 0, 0, true},
      {"1920x1080 smooth end", 1679, 1079, 1920, 1080, 1920, 1080, Scaling::Smooth, 799, 599, true},
      // High DPI: a 800 x 600 window drawn with 1600 x 1200 pixels; events in window coordinates.
      {"high dpi", 400, 300, 800, 600, 1600, 1200, Scaling::Sharp, 400, 300, true},
      {"high dpi corner", 799, 599, 800, 600, 1600, 1200, Scaling::Sharp, 799, 599, true},
      {"high dpi 1000x700 pixel", 100, 50, 1000, 700, 2000, 1400, Scaling::Pixel, 0, 0, true},
      {"high dpi 1000x700 pixel bar", 99, 50, 1000, 700, 2000, 1400, Scaling::Pixel, 0, 0, false},
      {"outside the window", -5, 700, 800, 600, 800, 600, Scaling::Sharp, 0, 599, false},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ViewRect view = FitPicture(c.out_w, c.out_h, c.scaling);
    const PointerSpot s = MapPointer(c.x, c.y, c.win_w, c.win_h, c.out_w, c.out_h, view);
    EXPECT_EQ(s.x, c.want_x);
    EXPECT_EQ(s.y, c.want_y);
    EXPECT_EQ(s.in_window, c.want_in);
  }
}

// Every picture pixel is reached by some window pixel, and in order, in every mode.
TEST(Viewport, EveryPicturePixelIsReachable) {
  for (Scaling scaling : {Scaling::Sharp, Scaling::Pixel, Scaling::Smooth}) {
    for (auto [w, h] : {std::pair{1600, 1200}, std::pair{1280, 720}, std::pair{1000, 700},
                        std::pair{1366, 768}, std::pair{3840, 2160}}) {
      const ViewRect view = FitPicture(w, h, scaling);
      int last = -1;
      for (int x = view.x; x < view.x + view.w; ++x) {
        const PointerSpot s = MapPointer(x, h / 2, w, h, w, h, view);
        ASSERT_TRUE(s.in_window);
        ASSERT_TRUE(s.x == last || s.x == last + 1) << w << "x" << h << " at " << x;
        last = s.x;
      }
      EXPECT_EQ(last, 799);
    }
  }
}

}  // namespace
}  // namespace mx
