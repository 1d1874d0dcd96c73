// The picture's place on the screen and the pointer's place in the picture, for every scaling mode.
#include "platform/viewport.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

// The output size and scaling mode go in, and the picture's rectangle within that output comes
// out.
struct FitCase {
  int out_w, out_h;
  Scaling scaling;
  ViewRect want;
};

// Sharp takes the largest whole factor that fits and centres the result: 1000 x 700 allows factor
// 1, leaving bars of (1000 - 800) / 2 = 100 and (700 - 600) / 2 = 50. Smooth fills the tighter
// side: 700 / 600 x 800 gives a width of 933, cut down from 933.3, and a left bar of 33.
TEST(Viewport, FitsThePicture) {
  const FitCase cases[] = {
      {800, 600, Scaling::Sharp, {0, 0, 800, 600}},
      {800, 600, Scaling::Smooth, {0, 0, 800, 600}},
      {1600, 1200, Scaling::Sharp, {0, 0, 1600, 1200}},
      {1000, 700, Scaling::Sharp, {100, 50, 800, 600}},
      {1000, 700, Scaling::Smooth, {33, 0, 933, 700}},
      {1280, 720, Scaling::Sharp, {240, 60, 800, 600}},
      {1280, 720, Scaling::Smooth, {160, 0, 960, 720}},
      {1920, 1080, Scaling::Sharp, {560, 240, 800, 600}},
      {1920, 1080, Scaling::Smooth, {240, 0, 1440, 1080}},
      {2560, 1440, Scaling::Sharp, {480, 120, 1600, 1200}},
      {640, 480, Scaling::Sharp, {0, 0, 640, 480}},  // smaller than the picture: shrunk
      {800, 1000, Scaling::Smooth, {0, 200, 800, 600}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.out_w << "x" << c.out_h << " "
                                      << (c.scaling == Scaling::Sharp ? "sharp" : "smooth"));
    const ViewRect v = FitPicture(c.out_w, c.out_h, c.scaling);
    EXPECT_EQ(v.x, c.want.x);
    EXPECT_EQ(v.y, c.want.y);
    EXPECT_EQ(v.w, c.want.w);
    EXPECT_EQ(v.h, c.want.h);
  }
  const ViewRect uhd = FitPicture(3840, 2160, Scaling::Sharp);
  EXPECT_EQ(uhd.w, 2400);  // 3 x 800; 4 x 600 would not fit 2160
  EXPECT_EQ(uhd.h, 1800);
  EXPECT_EQ(uhd.x, 720);
  EXPECT_EQ(uhd.y, 180);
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

// A pointer on a bar or beyond the window is pulled to the nearest picture edge and reported as
// outside. In "high dpi 1000x700" the output is 2000 x 1400, so the picture is 1600 x 1200 at
// (200, 100). Window pixel (100, 50) becomes output pixel (200, 100), the picture's first; x 99
// becomes 198 and is still on the bar.
TEST(Viewport, MapsThePointerExactly) {
  const MapCase cases[] = {
      {"scale 1 origin", 0, 0, 800, 600, 800, 600, Scaling::Sharp, 0, 0, true},
      {"scale 1 corner", 799, 599, 800, 600, 800, 600, Scaling::Sharp, 799, 599, true},
      {"scale 2", 801, 401, 1600, 1200, 1600, 1200, Scaling::Sharp, 400, 200, true},
      {"scale 2 odd", 3, 5, 1600, 1200, 1600, 1200, Scaling::Sharp, 1, 2, true},
      {"1000x700 sharp, left bar", 99, 300, 1000, 700, 1000, 700, Scaling::Sharp, 0, 250, false},
      {"1000x700 sharp, first pixel", 100, 50, 1000, 700, 1000, 700, Scaling::Sharp, 0, 0, true},
      {"1000x700 sharp, last pixel", 899, 649, 1000, 700, 1000, 700, Scaling::Sharp, 799, 599,
       true},
      {"1000x700 sharp, bottom bar", 500, 650, 1000, 700, 1000, 700, Scaling::Sharp, 400, 599,
       false},
      {"1280x720 sharp", 640, 360, 1280, 720, 1280, 720, Scaling::Sharp, 400, 300, true},
      {"1280x720 smooth", 640, 360, 1280, 720, 1280, 720, Scaling::Smooth, 400, 300, true},
      {"1280x720 smooth, right bar", 1120, 360, 1280, 720, 1280, 720, Scaling::Smooth, 799, 300,
       false},
      {"1920x1080 smooth", 240, 0, 1920, 1080, 1920, 1080, Scaling::Smooth, 0, 0, true},
      {"1920x1080 smooth end", 1679, 1079, 1920, 1080, 1920, 1080, Scaling::Smooth, 799, 599, true},
      // High DPI: a 800 x 600 window drawn with 1600 x 1200 pixels; events in window coordinates.
      {"high dpi", 400, 300, 800, 600, 1600, 1200, Scaling::Sharp, 400, 300, true},
      {"high dpi corner", 799, 599, 800, 600, 1600, 1200, Scaling::Sharp, 799, 599, true},
      {"high dpi 1000x700", 100, 50, 1000, 700, 2000, 1400, Scaling::Sharp, 0, 0, true},
      {"high dpi 1000x700 bar", 99, 50, 1000, 700, 2000, 1400, Scaling::Sharp, 0, 0, false},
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

// Every picture pixel is reached by some window pixel, and in order, at scale 2 and 1280 x 720.
TEST(Viewport, EveryPicturePixelIsReachable) {
  for (Scaling scaling : {Scaling::Sharp, Scaling::Smooth}) {
    for (auto [w, h] : {std::pair{1600, 1200}, std::pair{1280, 720}, std::pair{1000, 700}}) {
      const ViewRect view = FitPicture(w, h, scaling);
      // One before the first column, so that the walk may begin at picture column 0.
      int last = -1;
      for (int x = view.x; x < view.x + view.w; ++x) {
        // Window and output have the same size here, so a view column can be passed as a window
        // column. The middle row is inside the picture for these sizes.
        const PointerSpot s = MapPointer(x, h / 2, w, h, w, h, view);
        ASSERT_TRUE(s.in_window);
        // With the picture drawn at least at its own size, neighbouring window pixels show the
        // same column or the next one. A jump of two would leave a column that can't be pointed
        // at.
        ASSERT_TRUE(s.x == last || s.x == last + 1) << w << "x" << h << " at " << x;
        last = s.x;
      }
      // Steps of at most one that end at 799 have passed through the columns before it.
      EXPECT_EQ(last, 799);
    }
  }
}

}  // namespace
}  // namespace mx
