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
constexpr float kBezel = 4.2f;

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

// Dark, calm faces so that the small green labels read on every one; the colour that tells the
// buttons apart sits in the bezel.
const Face kFaces[7] = {
    {},
    {{64, 30, 30}, {255, 96, 70}, &Rounded, false},    // EXIT, START
    {{26, 36, 70}, {90, 150, 255}, &Squarish, false},  // ENDE, ENTER
    {{44, 28, 62}, {200, 120, 255}, &Octagon, false},  // NEU
    {{62, 50, 28}, {255, 196, 80}, &Plate, false},     // spare
    {{22, 52, 56}, {80, 230, 220}, &Capsule, false},   // SPIEL, HILFE, INFO, JA, NEIN
    {{44, 48, 56}, {140, 240, 140}, &Panel, true},     // SOUND, LICHT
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

// The bezel is a bevel of metal tinted in the button's colour that faces outwards; pressed, the
// light seems to come from below; under the pointer it glows.
Colour BezelColour(const Face& f, Vec2 p, float depth, Press press) {
  const Vec2 n = Outward(f, p);
  float facing = Dot(n, {-0.6f, -0.8f});
  if (press == Press::Pressed) facing = -facing;
  const float slope = 1 - depth / kBezel;  // steeper at the outer edge
  const Colour tint = Mix(Colour{124, 130, 142}, f.accent, 0.5f);
  Colour metal = tint * (0.74f + 0.62f * facing * (0.35f + 0.65f * slope));
  // A bright line along the crest of the bevel where it faces the light.
  const float crest = std::clamp(1 - std::abs(depth - 1.5f) / 0.8f, 0.0f, 1.0f);
  metal = Mix(metal, Colour{255, 255, 255}, 0.35f * crest * std::max(0.0f, facing));
  if (press == Press::Hover) {
    const float glow = std::clamp(1 - std::abs(depth - 2.0f) / 2.0f, 0.0f, 1.0f);
    metal = Mix(metal, Mix(f.accent, Colour{255, 255, 255}, 0.3f), 0.9f * glow);
  }
  return metal;
}

Colour FaceColour(const Face& f, Vec2 p, float depth, Press press) {
  const float v = p.y / kHeight;
  Colour c = f.face * (1.18f - 0.4f * v);
  c = c * (0.95f + 0.1f * TilingFbm(p.x, p.y * 3, 64, 8, 2, 7));  // faint brushing
  if (press == Press::Hover) {
    // Lit from inside: brighter, with the accent glowing in along the bezel.
    const float rim_glow = std::clamp(1 - (depth - kBezel) / 5.0f, 0.0f, 1.0f);
    c = Mix(c * 1.25f, f.accent, 0.3f * rim_glow * rim_glow);
  }
  if (press == Press::Pressed) {
    c = c * 0.62f;
    // The raised rim throws a shadow onto the sunk face at the upper left.
    const float shade = std::clamp(1 - (depth - kBezel) / 4.0f, 0.0f, 1.0f);
    const Vec2 n = Outward(f, p);
    c = c * (1 - 0.45f * shade * std::max(0.0f, Dot(n, {-0.6f, -0.8f})));
  } else {
    // A soft gloss over the top, clear of the label.
    const float gloss = SmoothStep(0.38f, 0.08f, v) * 0.2f;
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
