/*
 * Paints each part by visiting the pixels of a box and asking a signed distance function how deep
 * each pixel centre lies. The slope of that function gives the direction an edge faces, and its
 * dot product with one shared light direction decides between bright and dark. Bevels, sockets and
 * grilles scale the pixels already on the canvas, so the metal must be painted before them.
 */
#include "assetgen/console_parts.h"

#include <algorithm>
#include <cmath>

#include "assetgen/noise.h"

namespace mx::assetgen {

namespace {

// Unit vector towards the light, with y growing downwards: an edge facing the upper left can reach
// a dot product of 1, one facing the lower right -1.
constexpr Vec2 kLight{-0.6f, -0.8f};

// Clips the widened box to the canvas, which is what lets the callbacks use at() without a bounds
// check. The far ends are exclusive: right 20.2 with margin 1 gives 22, so column 21 is the last.
template <typename F>
void ForPixels(const Canvas& c, Box b, float margin, F&& f) {
  const int x0 = std::max(0, int(std::floor(b.left - margin)));
  const int y0 = std::max(0, int(std::floor(b.top - margin)));
  const int x1 = std::min(c.width(), int(std::ceil(b.right + margin)));
  const int y1 = std::min(c.height(), int(std::ceil(b.bottom + margin)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) f(x, y, Vec2{x + 0.5f, y + 0.5f});
}

// Takes central differences of the distance 0.35 pixels to each side and normalises them. Where
// the differences cancel out, as in the middle of a symmetric shape, it returns zero, which
// callers see as neither lit nor shaded.
Vec2 Outward(const Shape& shape, Vec2 p) {
  const float e = 0.35f;
  Vec2 g{shape(p + Vec2{e, 0}) - shape(p - Vec2{e, 0}),
         shape(p + Vec2{0, e}) - shape(p - Vec2{0, e})};
  const float len = Length(g);
  return len > 0 ? g * (1 / len) : Vec2{0, 0};
}

void Scale(Canvas& c, int x, int y, float factor) {
  c.at(x, y) = ToRgb(ToColour(c.at(x, y)) * factor);
}

}  // namespace

Shape RoundBox(Box b, float radius) {
  const Vec2 centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  const float hw = (b.right - b.left) / 2, hh = (b.bottom - b.top) / 2;
  return [=](Vec2 p) { return SdRoundBox(p, centre, hw, hh, radius); };
}

// The noise is stretched along x and squeezed along y, which makes the streaks run horizontally.
// The integer division x / 3 gives three neighbouring pixels the same fine grain, and each layer
// has its own seed so that their patterns do not coincide.
void PaintMetal(Canvas& c, const Shape& shape, Box bounds, Colour tone, uint32_t seed) {
  ForPixels(c, bounds, 1, [&](int x, int y, Vec2 p) {
    if (shape(p) >= 0) return;
    const float streak = TilingNoiseXY(p.x / 23, p.y * 0.9f, 64, 1024, seed);
    const float fine = Hash01(x / 3, y, seed + 1);
    const float cloud = TilingFbm(p.x, p.y, 800, 6, 3, seed + 2);
    const float f = 0.84f + 0.12f * streak + 0.05f * fine + 0.14f * cloud;
    c.at(x, y) = ToRgb(tone * f);
  });
}

// The effect is strongest at the edge and fades to nothing at `width`. With width 4 and strength
// 0.6, a pixel 1 deep that faces the light is scaled by 1 + 0.6 * 0.75 = 1.45, and one facing away
// by 0.55. Since it multiplies, a second call over the same edge adds to the first.
void ShadeEdge(Canvas& c, const Shape& shape, Box bounds, float width, float strength,
               bool raised) {
  ForPixels(c, bounds, 1, [&](int x, int y, Vec2 p) {
    const float depth = -shape(p);
    if (depth <= 0 || depth >= width) return;
    float facing = Dot(Outward(shape, p), kLight);
    if (!raised) facing = -facing;
    Scale(c, x, y, 1 + strength * facing * (1 - depth / width));
  });
}

void PaintScreen(Canvas& c, Box b, float radius) {
  const Shape shape = RoundBox(b, radius);
  ForPixels(c, b, 1, [&](int x, int y, Vec2 p) {
    const float d = shape(p);
    if (d >= 0) return;
    const float v = (p.y - b.top) / (b.bottom - b.top);
    Colour glass = Mix(Colour{14, 24, 26}, Colour{8, 13, 16}, v);
    // A faint reflection across the upper left of the glass.
    const float sheen = std::clamp(1 - ((p.x - b.left) + 2 * (p.y - b.top)) / 90, 0.0f, 1.0f);
    glass = glass + Colour{14, 22, 24} * (sheen * 0.6f);
    if (y % 2 == 1) glass = glass * 0.8f;  // the fine lines of a display tube
    const float depth = -d;
    if (depth < 2.5f) {
      const float facing = Dot(Outward(shape, p), kLight);
      // The panel is sunk, so the light is reversed: the upper left rim lies in shadow and the
      // lower right one shines, up to 0.6 + 0.5 = 1.1 times its tone.
      glass = facing > 0 ? Colour{10, 12, 14} : Colour{112, 122, 134} * (0.6f - 0.5f * facing);
      // The outermost pixel keeps 30% of what was there before, which softens the step from metal
      // to glass.
      if (depth < 1) glass = Mix(ToColour(c.at(x, y)), glass, 0.7f);
    }
    c.at(x, y) = ToRgb(glass);
  });
}

void PaintSocket(Canvas& c, Vec2 centre, float half_width, float half_height, float radius) {
  const Box b{centre.x - half_width, centre.y - half_height, centre.x + half_width,
              centre.y + half_height};
  const Shape shape = RoundBox(b, radius);
  ForPixels(c, b, 1, [&](int x, int y, Vec2 p) {
    const float d = shape(p);
    if (d >= 0) return;
    const float depth = -d;
    const float facing = Dot(Outward(shape, p), kLight);
    Colour base = ToColour(c.at(x, y)) * 0.58f;
    // At the very edge the factor runs from 0.5 on the upper left to 1.5 on the lower right; with
    // the 0.58 above, even the bright side stays at 0.87 of the metal around it.
    if (depth < 3) base = base * (1 - 0.5f * facing * (1 - depth / 3));
    c.at(x, y) = ToRgb(base);
  });
}

void PaintScrew(Canvas& c, Vec2 centre, float radius, float slot_angle) {
  const Box b{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
  const Vec2 dir{std::cos(slot_angle), std::sin(slot_angle)};
  ForPixels(c, b, 2, [&](int x, int y, Vec2 p) {
    const float d = SdCircle(p, centre, radius);
    if (d >= 0.5f) return;
    const Vec2 q = (p - centre) * (1 / radius);
    // Shades the head like a dome: q runs from -1 to 1 across it, so the upper left rim reaches
    // 1.15, clamped to 1, and the lower right one stops at 0.1. The radius must not be zero.
    const float lit = std::clamp(0.55f - 0.6f * (q.x * 0.6f + q.y * 0.8f), 0.1f, 1.0f);
    Colour head = Colour{176, 182, 192} * lit;
    const float slot =
        DistSegment(p, centre - dir * (radius * 0.7f), centre + dir * (radius * 0.7f));
    if (slot < 0.7f) head = Colour{26, 28, 34};
    // Comes after the slot so that the dark outline stays whole where the slot's ends run into it.
    if (d > -0.8f) head = Colour{22, 24, 30};
    c.Blend(x, y, head, Coverage(d));
  });
}

// Each slot takes 55% of its pitch after a gap of 20%. A box 40 high with 4 slots has pitch 10,
// and its first slot runs from 2 to 7.5 below the top.
void PaintVents(Canvas& c, Box b, int slots) {
  const float pitch = (b.bottom - b.top) / slots;
  for (int i = 0; i < slots; ++i) {
    const float top = b.top + i * pitch + pitch * 0.2f;
    const Box slot{b.left, top, b.right, top + pitch * 0.55f};
    const Shape shape = RoundBox(slot, (slot.bottom - slot.top) / 2);
    ForPixels(c, slot, 1, [&](int x, int y, Vec2 p) {
      const float d = shape(p);
      if (d >= 0) return;
      const bool lower = p.y > (slot.top + slot.bottom) / 2 + 0.6f;
      c.at(x, y) = ToRgb(lower ? ToColour(c.at(x, y)) * 0.55f : Colour{10, 11, 14});
    });
    // The lip under each slot catches the light.
    for (int x = int(slot.left + 2); x < int(slot.right - 2); ++x) {
      // The row just below the slot, kept two pixels short of its rounded ends. This loop does not
      // go through ForPixels, so it needs its own bounds check.
      const int y = int(slot.bottom + 0.5f);
      if (c.Contains(x, y)) Scale(c, x, y, 1.35f);
    }
  }
}

void PaintHoneycomb(Canvas& c, Box b, float scale) {
  // The board's own grid, shrunk: 42 across within a row, rows 12 apart and shifted by 21.
  const float across = 42 * scale, down = 12 * scale, apothem = 10.5f * scale;
  const float radius = apothem * 2 / std::sqrt(3.0f);
  const float x0 = b.left + radius + 1, y0 = b.top + apothem + 1;
  const int rows = int((b.bottom - b.top - 2 * apothem - 2) / down) + 1;
  // Half a step is held back so that the shifted odd rows also end inside the box. At scale 0.5 a
  // box 100 wide gives int(75.4 / 21) + 1 = 4 columns.
  const int columns = int((b.right - b.left - 2 * radius - 2 - across / 2) / across) + 1;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const Vec2 centre{x0 + i * across + (j % 2) * across / 2, y0 + j * down};
      const Box cell{centre.x - radius, centre.y - apothem, centre.x + radius, centre.y + apothem};
      ForPixels(c, cell, 1, [&](int x, int y, Vec2 p) {
        const float d = SdHexFlatTop(p, centre, apothem);
        if (d >= 0) return;
        const bool lit_edge = d > -1 && p.y > centre.y;  // the lower rim catches the light
        c.at(x, y) = ToRgb(ToColour(c.at(x, y)) * (lit_edge ? 1.3f : d > -1 ? 0.5f : 0.2f));
      });
    }
}

// The line is centred `inset` deep and fades out 0.8 pixels to either side, so with a small inset
// it also touches pixels just outside the shape.
void PaintEdgeLine(Canvas& c, const Shape& shape, Box bounds, float inset, Colour colour,
                   float strength) {
  ForPixels(c, bounds, 1, [&](int x, int y, Vec2 p) {
    const float d = -shape(p) - inset;
    const float a = std::clamp(1 - std::abs(d) / 0.8f, 0.0f, 1.0f) * strength;
    if (a > 0) c.Blend(x, y, colour, a);
  });
}

// Stripes repeat every 14 units of x + y. The middle half of each period (t from 0.25 to 0.75)
// takes `a`, the rest `b_colour`; the factor 14 turns t back into those units, so the change
// between them is one unit wide.
void PaintStripes(Canvas& c, Box b, Colour a, Colour b_colour) {
  ForPixels(c, b, 0, [&](int x, int y, Vec2 p) {
    const float phase = (p.x + p.y) / 14.0f;
    const float t = phase - std::floor(phase);
    const float edge = std::clamp((std::abs(t - 0.5f) - 0.25f) * 14.0f + 0.5f, 0.0f, 1.0f);
    c.at(x, y) = ToRgb(Mix(a, b_colour, edge));
  });
}

}  // namespace mx::assetgen
