// Every small font's darkest ink stands at least 4.5 : 1 against the brightest background of the
// side panels it is written on (relative luminance, as the web's contrast rule measures it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/generated_res.h"

namespace mx {
namespace {

double Luminance(uint16_t p) {
  auto channel = [](int value, int max) {
    const double c = double(value) / max;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(p >> 11, 31) + 0.7152 * channel((p >> 5) & 63, 63) +
         0.0722 * channel(p & 31, 31);
}

TEST(PanelContrast, SmallFontsStandAtLeastFourAndAHalfToOne) {
  const Surface layout = testing::LoadGenerated("layouts/layout2.bmp");
  ASSERT_EQ(layout.width(), 800);
  // Inside the three panels on the right: game types, the game's figures, the winners.
  const Rect panels[] = {{648, 60, 782, 150}, {650, 200, 780, 395}, {650, 445, 780, 522}};
  double background = 0;
  for (const Rect& r : panels)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        background = std::max(background, Luminance(layout.at(x, y)));
  for (const char* path :
       {"schriftz/font1gruen.bmp", "schriftz/font1dgruen.bmp", "schriftz/font1.bmp"}) {
    SCOPED_TRACE(path);
    const Surface font = testing::LoadGenerated(path);
    ASSERT_FALSE(font.empty());
    // The ink is every pixel brighter than the dark edge around it.
    double edge = 1, ink = 1;
    for (uint16_t p : font.pixels())
      if (p != kMagenta565) edge = std::min(edge, Luminance(p));
    for (uint16_t p : font.pixels())
      if (p != kMagenta565 && Luminance(p) > edge * 4 + 0.01) ink = std::min(ink, Luminance(p));
    EXPECT_GE((ink + 0.05) / (background + 0.05), 4.5) << ink << " on " << background;
  }
}

}  // namespace
}  // namespace mx
