#include "assetgen/buttons.h"

#include <algorithm>
#include <cmath>

#include "assetgen/noise.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr Vec2 kCentre{32.0f, 24.0f};
constexpr float kBezel = 3.2f;

enum class Press { Idle = 1, Hover = 2, Pressed = 3 };

struct Face {
  Colour face;    // the plate under the label: dark enough for the small green letters
  Colour accent;  // the glow of the rim when the pointer is over the button
  float (*shape)(Vec2 p);
  bool display;  // a sunk window for the two lines of SOUND and LICHT
};

float Rounded(Vec2 p) {
  return SdRoundBox(p, kCentre, 30.5f, 22.5f, 11.0f);
}
float Squarish(Vec2 p) {
  return SdRoundBox(p, kCentre, 30.5f, 22.5f, 5.0f);
}
float Octagon(Vec2 p) {
  return SdPolygon(p, {{12, 1.5f},
                       {52, 1.5f},
                       {62.5f, 12},
                       {62.5f, 36},
                       {52, 46.5f},
                       {12, 46.5f},
                       {1.5f, 36},
                       {1.5f, 12}});
}
float Plate(Vec2 p) {
  return SdRoundBox(p, kCentre, 30.5f, 22.5f, 2.5f);
}
float Capsule(Vec2 p) {
  return SdRoundBox(p, kCentre, 30.5f, 22.5f, 22.5f);
}
float Panel(Vec2 p) {
  return SdRoundBox(p, kCentre, 30.5f, 22.5f, 7.0f);
}

const Face kFaces[7] = {
    {},
    {{122, 30, 28}, {255, 120, 80}, &Rounded, false},    // EXIT, START
    {{30, 54, 126}, {110, 170, 255}, &Squarish, false},  // ENDE, ENTER
    {{82, 40, 116}, {210, 130, 255}, &Octagon, false},   // NEU
    {{104, 78, 34}, {255, 210, 110}, &Plate, false},     // spare
    {{28, 80, 88}, {110, 255, 235}, &Capsule, false},    // SPIEL, HILFE, INFO, JA, NEIN
    {{58, 62, 72}, {150, 255, 150}, &Panel, true},       // SOUND, LICHT
};

float DisplayDistance(Vec2 p) {
  return SdRoundBox(p, kCentre, 26.0f, 12.5f, 3.0f);
}

Vec2 Outward(const Face& f, Vec2 p) {
  const float e = 0.3f;
  Vec2 g{f.shape(p + Vec2{e, 0}) - f.shape(p - Vec2{e, 0}),
         f.shape(p + Vec2{0, e}) - f.shape(p - Vec2{0, e})};
  const float len = Length(g);
  return len > 0 ? g * (1 / len) : Vec2{0, 0};
}

// The bezel is a bevel that faces outwards; pressed, the light seems to come from below.
Colour BezelColour(const Face& f, Vec2 p, float depth, Press press) {
  const Vec2 n = Outward(f, p);
  float facing = Dot(n, {-0.6f, -0.8f});
  if (press == Press::Pressed) facing = -facing;
  const float slope = 1 - depth / kBezel;  // steeper at the outer edge
  Colour metal = Colour{120, 126, 138} * (0.7f + 0.55f * facing * slope);
  if (press == Press::Hover) {
    const float glow = std::clamp(1 - std::abs(depth - 1.6f) / 1.4f, 0.0f, 1.0f);
    metal = Mix(metal, f.accent, 0.85f * glow);
  }
  return metal;
}

Colour FaceColour(const Face& f, Vec2 p, float depth, Press press) {
  const float v = p.y / kHeight;
  Colour c = f.face * (1.18f - 0.4f * v);
  c = c * (0.95f + 0.1f * TilingFbm(p.x, p.y * 3, 64, 8, 2, 7));  // faint brushing
  if (press == Press::Hover) c = c * 1.4f;
  if (press == Press::Pressed) {
    c = c * 0.62f;
    // The raised rim throws a shadow onto the sunk face at the upper left.
    const float shade = std::clamp(1 - (depth - kBezel) / 4.0f, 0.0f, 1.0f);
    const Vec2 n = Outward(f, p);
    c = c * (1 - 0.45f * shade * std::max(0.0f, Dot(n, {-0.6f, -0.8f})));
  } else {
    // A soft gloss over the upper half.
    const float gloss = SmoothStep(0.52f, 0.2f, v) * 0.16f;
    c = Mix(c, Colour{255, 255, 255}, press == Press::Hover ? gloss * 1.3f : gloss);
  }
  if (f.display) {
    const float window = DisplayDistance(p);
    if (window < 0) {
      const float edge = std::clamp(-window / 1.5f, 0.0f, 1.0f);
      Colour screen = Colour{16, 26, 24};
      if (press == Press::Hover) screen = screen * 1.5f;
      if (press == Press::Pressed) screen = screen * 0.6f;
      const bool lower_right = p.y > kCentre.y + 11.0f || p.x > kCentre.x + 24.5f;
      if (edge < 1) screen = lower_right ? Colour{150, 156, 168} : Colour{8, 10, 12};
      return screen;
    }
  }
  return c;
}

void DrawButton(Canvas& out, int top, const Face& f, Press press) {
  const Colour outline{16, 16, 22};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float d = f.shape(p);
      if (d >= 0) continue;
      const float depth = -d;
      Colour c = depth < kBezel ? BezelColour(f, p, depth, press) : FaceColour(f, p, depth, press);
      if (depth >= kBezel && depth < kBezel + 1) c = Mix(c, outline, 0.6f);  // seam
      c = Mix(outline, c, Coverage(d + 0.9f));
      out.at(x, top + y) = KeepOffBlack(ToRgb(c));
    }
  }
}

}  // namespace

Canvas DrawButtons() {
  Canvas out(kWidth, kButtonStride * kButtonVariants, kBlack);
  for (int variant = 1; variant <= kButtonVariants; ++variant)
    for (Press press : {Press::Idle, Press::Hover, Press::Pressed})
      DrawButton(out, kButtonStride * (variant - 1) + kHeight * (int(press) - 1), kFaces[variant],
                 press);
  return out;
}

}  // namespace mx::assetgen
