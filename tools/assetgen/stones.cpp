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

// Each colour is lightened or darkened until its stone has this mean grey, so that the six stay
// apart for a player who cannot tell their colours: a ladder from deep blue to pale yellow.
float TargetGrey(int colour) {
  static constexpr float kGrey[kColourCount + 1] = {0, 72, 177, 124, 46, 98, 150};
  return kGrey[colour];
}

// Every symbol is raised in a light tint of its ball: the rim of its field covers the ball's
// outer part, so the symbol carries much of the colour that shows. Its dark edge draws the
// shape on every ball.
float SymbolTint(int colour) {
  return TargetGrey(colour) < 120 ? 0.4f : 0.5f;
}

// As the 16-bit display shows the pixel.
float Grey(Rgb c) {
  const float r = (c.r >> 3) * 255 / 31.0f, g = (c.g >> 2) * 255 / 63.0f,
              b = (c.b >> 3) * 255 / 31.0f;
  return 0.299f * r + 0.587f * g + 0.114f * b;
}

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
  Colour c = base * (0.5f + 0.7f * diffuse);
  c = c + base * (0.45f * rim);  // light bounced back from below
  return Mix(c, Colour{255, 255, 255}, std::min(1.0f, shine * 1.1f));
}

// `tone` below 0 darkens the palette colour towards black; above 0 it brightens it, first
// keeping its colour, then towards white.
Colour Toned(Colour base, float tone) {
  if (tone < 0) return base * (1 + tone);
  const Colour bright = base * (1 + tone);
  const Colour kept{std::min(bright.r, 255.0f), std::min(bright.g, 255.0f),
                    std::min(bright.b, 255.0f)};
  return Mix(kept, Colour{255, 255, 255}, tone * 0.6f);
}

void DrawStone(Canvas& out, int top, int colour, float tone) {
  const Colour base = Toned(StoneColour(colour), tone);
  const Colour outline = base * 0.4f;
  const float tint = SymbolTint(colour);
  const Colour white{255, 255, 255};
  const Colour edge = base * 0.25f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float d = SdCircle(p, kCentre, kRadius);
      if (d >= 0.5f) {
        out.at(x, top + y) = kBlack;  // transparent
        continue;
      }
      Colour c = Mix(outline, BallColour(base, p), Coverage(d + 1.0f));
      // The symbol stands out of the surface: a dark edge all round, deeper below right.
      const float face = SymbolDistance(colour, p, kCentre, kStoneSymbolScale);
      const float shifted =
          SymbolDistance(colour, p - Vec2{0.9f, 0.9f}, kCentre, kStoneSymbolScale);
      c = Mix(c, edge, std::max(Coverage(shifted), Coverage(face - 0.8f) * 0.7f) * 0.9f);
      const float v = std::clamp((p.y - kCentre.y + 7) / 14, 0.0f, 1.0f);
      const Colour inner = Mix(Mix(base, white, tint), Mix(base, white, tint - 0.3f), v);
      c = Mix(c, inner, Coverage(face));
      out.at(x, top + y) = KeepOffBlack(ToRgb(c));
    }
  }
}

float MeanGrey(const Canvas& out, int top) {
  float sum = 0;
  int count = 0;
  for (int y = top; y < top + kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (!(out.at(x, y) == kBlack)) sum += Grey(out.at(x, y)), ++count;
  return sum / count;
}

}  // namespace

Canvas DrawStones() {
  Canvas out(kWidth, kHeight * kColourCount, kBlack);
  for (int colour = 1; colour <= kColourCount; ++colour) {
    const int top = (colour - 1) * kHeight;
    // The mean grey grows with the tone: halve the range until it lands on the target.
    // Kept short of black and white, so that every stone keeps its colour.
    float low = -0.75f, high = 0.9f;
    for (int step = 0; step < 24; ++step) {
      const float tone = (low + high) / 2;
      DrawStone(out, top, colour, tone);
      (MeanGrey(out, top) < TargetGrey(colour) ? low : high) = tone;
    }
    DrawStone(out, top, colour, (low + high) / 2);
  }
  return out;
}

}  // namespace mx::assetgen
