/*
 * Does the colour arithmetic on real channels and turns results into bytes in one place, ToRgb,
 * which clamps and rounds; Blend also ends there.
 */
#include "assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace mx::assetgen {

Colour Mix(Colour a, Colour b, float t) {
  return a + (b - a) * t;
}

Rgb ToRgb(Colour c) {
  auto channel = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

Rgb KeepOffBlack(Rgb c) {
  // RGB565 keeps the top 5/6/5 bits; below (8, 4, 8) every channel would become 0.
  if (c.r < 8 && c.g < 4 && c.b < 8) return {8, 4, 8};
  return c;
}

// Green 4 is the smallest value that survives the cut to six bits, so (255, 0, 255) becomes (255,
// 4, 255).
Rgb KeepOffMagenta(Rgb c) {
  if (c.r >= 248 && c.g < 4 && c.b >= 248) return {c.r, 4, c.b};
  return c;
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

void Canvas::Blend(int x, int y, Colour c, float alpha) {
  if (!Contains(x, y) || alpha <= 0) return;
  Rgb& p = at(x, y);
  p = ToRgb(Mix(ToColour(p), c, std::min(alpha, 1.0f)));
}

}  // namespace mx::assetgen
