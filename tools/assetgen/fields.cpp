#include "assetgen/fields.h"

#include <algorithm>
#include <cmath>

#include "assetgen/palette.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

constexpr int kWidth = 28;
constexpr int kHeight = 26;
// Fields sit 21 pixels apart across and 12 down, 24 straight down: a hexagon with corners
// left and right, 28 wide, tiles that grid; the outer edge stays a little inside so that
// neighbouring rims keep a seam.
constexpr Vec2 kCentre{14.0f, 13.0f};
constexpr float kOuter = 11.6f;
constexpr float kInner = 8.1f;

enum class Look { Colour, Highlight, TopField };

float RimDistance(Vec2 p) {
  return SdHexFlatTop(p, kCentre, kOuter);
}
float HoleDistance(Vec2 p) {
  return SdHexFlatTop(p, kCentre, kInner);
}

Vec2 Outward(Vec2 p) {
  const float e = 0.25f;
  Vec2 g{RimDistance(p + Vec2{e, 0}) - RimDistance(p - Vec2{e, 0}),
         RimDistance(p + Vec2{0, e}) - RimDistance(p - Vec2{0, e})};
  const float len = Length(g);
  return len > 0 ? g * (1 / len) : Vec2{0, 0};
}

// The rim is a rounded bead: its outer half faces away from the middle, its inner half towards.
float BeadLight(Vec2 p, float across) {
  const Vec2 n = Outward(p) * (0.85f * (1 - 2 * across));
  const float nz = std::sqrt(std::max(0.0f, 1 - Dot(n, n)));
  return std::max(0.0f, n.x * -0.5f + n.y * -0.62f + nz * 0.6f);
}

// A small arrow on the top edge of a top field, pointing into it.
float ArrowDistance(Vec2 p) {
  return SdPolygon(p, {{10.5f, 1.8f}, {17.5f, 1.8f}, {14.0f, 5.6f}});
}

Colour RimColour(Look look, int colour, Vec2 p, float across) {
  const float light = BeadLight(p, across);
  const float shine = std::pow(light, 8.0f);
  switch (look) {
    case Look::Colour: {
      const Colour base = StoneColour(colour);
      return Mix(base * (0.3f + 0.95f * light), Colour{255, 255, 255}, 0.45f * shine);
    }
    case Look::Highlight: {
      const Colour hot = Mix(Colour{255, 236, 150}, Colour{255, 255, 255}, light);
      return hot * (0.8f + 0.25f * light);
    }
    case Look::TopField: {
      Colour c =
          Mix(Colour{150, 158, 172} * (0.35f + 0.9f * light), Colour{255, 255, 255}, 0.4f * shine);
      return Mix(c, Colour{120, 255, 140}, Coverage(ArrowDistance(p)) * 0.9f);
    }
  }
  return {};
}

void DrawField(Canvas& out, int top, Look look, int colour) {
  const Colour outline = look == Look::Highlight ? Colour{120, 90, 20} : Colour{14, 14, 20};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float outer = RimDistance(p), hole = HoleDistance(p);
      if (outer >= 0 || hole <= 0) continue;  // outside, or the open middle
      const float across = std::clamp(-outer / (kOuter - kInner), 0.0f, 1.0f);
      const float edge = std::min(Coverage(outer + 0.9f), Coverage(-hole + 0.9f));
      const Colour c = Mix(outline, RimColour(look, colour, p, across), edge);
      out.at(x, top + y) = KeepOffBlack(ToRgb(c));
    }
  }
}

}  // namespace

Canvas DrawFields() {
  Canvas out(kWidth, kHeight * kFieldRows, kBlack);
  for (int colour = 1; colour <= kColourCount; ++colour)
    DrawField(out, (colour - 1) * kHeight, Look::Colour, colour);
  DrawField(out, 6 * kHeight, Look::Highlight, 0);
  DrawField(out, 7 * kHeight, Look::TopField, 0);
  return out;
}

}  // namespace mx::assetgen
