#include "assetgen/stones.h"

#include <algorithm>
#include <cmath>

#include "assetgen/palette.h"
#include "assetgen/shapes.h"
#include "assetgen/symbols.h"

namespace mx::assetgen {

namespace {

constexpr int kWidth = 27;
constexpr int kHeight = 25;
// The game centres a stone one pixel left and up of its cell's middle (27 / 2 and 25 / 2 round
// down), so the ball sits there too and lines up with its field.
constexpr Vec2 kCentre{13.0f, 12.0f};
constexpr float kRadius = 11.4f;

// A glossy ball lit from the upper left.
Colour BallColour(Colour base, Vec2 p) {
  const Vec2 d = (p - kCentre) * (1 / kRadius);
  const float r2 = std::min(Dot(d, d), 1.0f);
  const float nz = std::sqrt(1 - r2);
  const float lx = -0.5f, ly = -0.62f, lz = 0.6f;
  const float diffuse = std::max(0.0f, d.x * lx + d.y * ly + nz * lz);
  // Half vector between the light and the viewer for a tight highlight.
  // It sits near the upper left edge, clear of the symbol.
  const float hx = -0.52f, hy = -0.58f, hz = 0.63f;
  const float shine = std::pow(std::max(0.0f, d.x * hx + d.y * hy + nz * hz), 60.0f);
  const float rim = std::pow(std::max(0.0f, d.x * 0.6f + d.y * 0.7f), 3.0f) * (1 - nz);
  Colour c = base * (0.25f + 0.95f * diffuse);
  c = c + base * (0.45f * rim);  // light bounced back from below
  return Mix(c, Colour{255, 255, 255}, std::min(1.0f, shine * 1.1f));
}

void DrawStone(Canvas& out, int top, int colour) {
  const Colour base = StoneColour(colour);
  const Colour outline = base * 0.22f;
  const Colour engrave = base * 0.18f;
  constexpr float kSymbolScale = 0.86f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float d = SdCircle(p, kCentre, kRadius);
      if (d >= 0.5f) continue;  // stays black: transparent
      Colour c = Mix(outline, BallColour(base, p), Coverage(d + 1.0f));
      // The symbol stands out of the surface: a dark edge all round, deeper below right, and a
      // light face that is brighter at its top.
      const float face = SymbolDistance(colour, p, kCentre, kSymbolScale);
      const float below = SymbolDistance(colour, p - Vec2{0.8f, 0.8f}, kCentre, kSymbolScale);
      c = Mix(c, engrave, std::max(Coverage(below), Coverage(face - 0.8f) * 0.7f) * 0.9f);
      const float v = std::clamp((p.y - kCentre.y + 5) / 10, 0.0f, 1.0f);
      const Colour light =
          Mix(Mix(base, Colour{255, 255, 255}, 0.85f), Mix(base, Colour{255, 255, 255}, 0.5f), v);
      c = Mix(c, light, Coverage(face));
      out.at(x, top + y) = KeepOffBlack(ToRgb(c));
    }
  }
}

}  // namespace

Canvas DrawStones() {
  Canvas out(kWidth, kHeight * kColourCount, kBlack);
  for (int colour = 1; colour <= kColourCount; ++colour)
    DrawStone(out, (colour - 1) * kHeight, colour);
  return out;
}

}  // namespace mx::assetgen
