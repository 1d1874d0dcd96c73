#include "assetgen/fields.h"

#include <algorithm>
#include <cmath>

#include "assetgen/palette.h"
#include "assetgen/shapes.h"
#include "assetgen/symbols.h"

namespace mx::assetgen {

namespace {

constexpr int kWidth = 28;
constexpr int kHeight = 26;
// Fields sit 21 pixels apart across and 12 down, 24 straight down: a hexagon with corners
// left and right, 28 wide, tiles that grid; the outer edge stays a little inside so that
// neighbouring rims keep a seam.
constexpr Vec2 kCentre{14.0f, 13.0f};
constexpr float kOuter = 11.85f;
constexpr float kInner = 7.9f;
constexpr float kRim = kOuter - kInner;

enum class Look { Colour, Highlight, TopField };

// The rim is cut like a gem: six flat facets sloping outwards from a ridge, six sloping into
// the hole. Each pair of facets faces one of the six directions of the hexagon's sides.
Vec2 SideNormal(Vec2 p) {
  const Vec2 d = p - kCentre;
  constexpr float kCos30 = 0.8660254f;
  const Vec2 normals[6] = {{0, -1},        {0, 1},           {kCos30, -0.5f},
                           {kCos30, 0.5f}, {-kCos30, -0.5f}, {-kCos30, 0.5f}};
  Vec2 best = normals[0];
  for (const Vec2& n : normals)
    if (Dot(d, n) > Dot(d, best)) best = n;
  return best;
}

// How squarely a surface of outward normal n faces the light, which falls from the upper left.
float Facing(Vec2 n) {
  return Dot(n, {-0.6f, -0.8f});
}

struct RimStyle {
  Colour base;   // the outer facets
  Colour inner;  // the facets that fall into the hole
  Colour outline;
  float outer_gain, outer_slope;  // brightness of the outer facets: gain + slope * facing
  float inner_gain, inner_slope;  // the same for the facets that fall into the hole
  float ridge_shine;              // white added on the lit part of the ridge
};

RimStyle StyleOf(Look look, int colour) {
  switch (look) {
    case Look::Colour: {
      const Colour c = StoneColour(colour);
      return {c, c, c * 0.3f, 0.9f, 0.45f, 0.62f, 0.3f, 0.55f};
    }
    case Look::Highlight:  // white hot: no field colour comes near it
      return {{255, 255, 255}, {215, 240, 255}, {170, 215, 240}, 1.1f, 0.1f, 1.0f, 0.1f, 0.9f};
    case Look::TopField:
      return {{184, 200, 214}, {170, 190, 206}, {52, 62, 76}, 0.98f, 0.34f, 0.74f, 0.24f, 0.7f};
  }
  return {};
}

// A chevron on the top facets of a top field, pointing down into it: stones go in here.
float ChevronDistance(Vec2 p) {
  return SdPolygon(p, {{8.2f, 0.8f}, {19.8f, 0.8f}, {14.0f, 6.6f}});
}

Colour RimColour(Look look, const RimStyle& s, Vec2 p, float depth) {
  const Vec2 n = SideNormal(p);
  const float ridge = kRim * 0.45f;  // the outer facets are a little narrower than the inner
  Colour c;
  if (depth < ridge) {
    c = s.base * (s.outer_gain + s.outer_slope * Facing(n));
    // A sharp light line where the lit outer facets meet the ridge.
    const float line = std::clamp(1 - std::abs(depth - ridge + 0.35f) / 0.7f, 0.0f, 1.0f);
    c = Mix(c, Colour{255, 255, 255}, s.ridge_shine * line * std::max(0.0f, Facing(n)));
  } else {
    c = s.inner * (s.inner_gain + s.inner_slope * Facing(n * -1.0f));
  }
  if (look != Look::Colour) {
    const float d = ChevronDistance(p);
    const Colour green{90, 250, 120};
    c = Mix(c, s.outline, Coverage(d - 0.8f) * 0.7f);
    c = Mix(c, green * (0.85f + 0.25f * Facing(n)), Coverage(d));
  }
  return c;
}

// Distance to the nearer of the two corner marks.
float MarkDistance(int colour, Vec2 p) {
  float d = 1e9f;
  for (float mx : kFieldMarkX)
    d = std::min(d, SymbolDistance(colour, p, {mx, kFieldMarkY}, kFieldMarkScale));
  return d;
}

// The colour's symbol, small and light on a dark edge, in both side corners of the rim.
Colour WithMarks(Colour c, int colour, Vec2 p, float edge_strength) {
  const Colour face = Mix(StoneColour(colour), Colour{255, 255, 255}, 0.6f);
  const Colour edge = StoneColour(colour) * 0.15f;
  const float d = MarkDistance(colour, p);
  c = Mix(c, edge, Coverage(d - 0.9f) * edge_strength);
  return Mix(c, face, Coverage(d));
}

void DrawField(Canvas& out, int top, Look look, int colour) {
  const RimStyle style = StyleOf(look, colour);
  // The hole's own edge is dark: the stone lies a little below the rim.
  const Colour lip = style.outline * 0.7f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float outer = SdHexFlatTop(p, kCentre, kOuter);
      const float hole = SdHexFlatTop(p, kCentre, kInner);
      if (outer >= 0) continue;
      if (hole <= 0) continue;  // the open middle, where a stone shows
      const float depth = -outer;
      Colour c = RimColour(look, style, p, depth);
      c = Mix(style.outline, c, Coverage(outer + 0.7f));
      c = Mix(lip, c, 0.4f + 0.6f * Coverage(-hole + 0.6f));
      if (look == Look::Colour) c = WithMarks(c, colour, p, 0.85f);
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
