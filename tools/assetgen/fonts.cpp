#include "assetgen/fonts.h"

#include <algorithm>
#include <cmath>

#include "assetgen/glyph_cells.h"
#include "assetgen/large_glyphs.h"
#include "assetgen/small_glyphs.h"

namespace mx::assetgen {

namespace {

constexpr int kSmallSize = 7;

void DrawSmallGlyph(Canvas& out, int left, int top, const SmallGlyph& rows,
                    const SmallFontStyle& style) {
  // The range test comes first because the edge search asks for positions from -1 to 7, outside
  // the rows.
  auto ink = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kSmallSize && y < kSmallSize && rows[y][x] == '#';
  };
  // Every free pixel next to the ink, diagonals too, takes the dark edge: the texts that float
  // up over bright explosions and rims keep their shape on them.
  auto edge = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (ink(x + dx, y + dy)) return true;
    return false;
  };
  for (int y = 0; y < kSmallSize; ++y) {
    // Row 0 gets the pure top colour and row 6 the pure bottom colour.
    const Colour colour = Mix(style.top, style.bottom, y / float(kSmallSize - 1));
    for (int x = 0; x < kSmallSize; ++x) {
      if (ink(x, y))
        out.at(left + x, top + y) = KeepOffMagenta(ToRgb(colour));
      else if (edge(x, y))
        out.at(left + x, top + y) = KeepOffMagenta(ToRgb(style.shadow));
    }
  }
}

// Where a glyph's grid lands in its cell, in pixels.
struct PenLayout {
  // Scales are pixels per grid unit; pen is the full stroke width, and outline is added outside
  // it.
  float scale_x, scale_y, pen, outline, origin_x, origin_y;
};

PenLayout LayoutFor(int size) {
  // The small size has its own numbers, with a pen relatively wider than half of the 30 pixel one.
  // The grid of 4 by 6 ends at 11.5 and 12.5; with half the pen and the outline that is 14.55 at
  // most, inside the cell.
  if (size <= 15) return {2.0f, 1.667f, 2.1f, 1.0f, 3.5f, 2.5f};
  const float s = size / 30.0f;
  return {4.6f * s, 3.6f * s, 4.4f * s, 1.7f * s, 5.8f * s, 4.2f * s};
}

struct Nearest {
  // With no strokes at all this huge distance remains, and the caller draws nothing.
  float distance = 1e9f;
  Vec2 from_stroke;  // unit vector from the nearest stroke point to the pixel
};

// Dots are drawn a little larger than the pen, or they look like specks beside the letters.
Nearest NearestStroke(Vec2 p, const std::vector<Stroke>& strokes, float dot_growth) {
  Nearest best;
  auto consider = [&](Vec2 a, Vec2 b, float growth) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Clamping the projection keeps the nearest point on the segment and gives round ends. A dot
    // has both ends equal, so its length is 0 and the division must be skipped.
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const Vec2 d = p - (a + ab * t);
    const float dist = Length(d) - growth;
    if (dist < best.distance) {
      best.distance = dist;
      const float len = Length(d);
      // Exactly on the stroke there is no direction; a zero vector makes the lighting treat the
      // point as the crest.
      best.from_stroke = len > 1e-4f ? d * (1 / len) : Vec2{0, 0};
    }
  };
  for (const Stroke& s : strokes) {
    if (s.size() == 1) consider(s[0], s[0], dot_growth);
    for (size_t i = 1; i < s.size(); ++i) consider(s[i - 1], s[i], 0);
  }
  return best;
}

// The ink of a stroke lit as a rounded tube from the upper left.
Colour InkColour(const LargeFontStyle& style, const Nearest& n, float radius, float height01) {
  const Colour base = height01 < 0.5f ? Mix(style.top, style.middle, height01 * 2)
                                      : Mix(style.middle, style.bottom, height01 * 2 - 1);
  // 0 on the centre line and 1 at the ink's edge, which makes (nx, ny, nz) the surface normal of a
  // half cylinder. On the crest diffuse is 0.66, so the base colour is kept almost exactly: 0.74 +
  // 0.264.
  const float t = std::clamp(n.distance / radius, 0.0f, 1.0f);
  const float nx = n.from_stroke.x * t, ny = n.from_stroke.y * t;
  const float nz = std::sqrt(std::max(0.0f, 1 - t * t));
  const float lx = -0.45f, ly = -0.6f, lz = 0.66f;  // normalised light direction
  const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
  const float shine = std::pow(std::max(0.0f, nx * -0.3f + ny * -0.4f + nz * 0.87f), 14.0f);
  return base * (0.74f + 0.4f * diffuse) + Colour{255, 255, 255} * (0.35f * shine);
}

// The colour bands run over the glyph's own height, so that low marks such as the full stop
// get the same bright ink as the letters.
struct InkSpan {
  float top, height;
};

InkSpan SpanOf(const std::vector<Stroke>& placed, float min_height) {
  float top = 1e9f, bottom = -1e9f;
  for (const Stroke& s : placed)
    for (const Vec2& v : s) {
      top = std::min(top, v.y);
      bottom = std::max(bottom, v.y);
    }
  if (bottom - top >= min_height) return {top, bottom - top};
  // Flat marks such as a dash have almost no height, so they get a made-up span with their middle
  // 15 percent down, close to the top colour. It also avoids dividing by zero later.
  const float middle = (top + bottom) / 2;
  return {middle - min_height * 0.15f, min_height};
}

void DrawLargeGlyph(Canvas& out, int left, int top, int size, const std::vector<Stroke>& strokes,
                    const LargeFontStyle& style) {
  const PenLayout L = LayoutFor(size);
  std::vector<Stroke> placed = strokes;
  for (Stroke& s : placed)
    for (Vec2& v : s) v = {L.origin_x + v.x * L.scale_x, L.origin_y + v.y * L.scale_y};
  const float radius = L.pen / 2;
  const InkSpan span = SpanOf(placed, 3 * L.scale_y);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Nearest n = NearestStroke({x + 0.5f, y + 0.5f}, placed, radius * 0.3f);
      // The outer border is a hard cut, since a blend with the background would leave pinkish
      // pixels that the key does not remove. Only ink against outline is blended.
      if (n.distance - radius - L.outline >= 0) continue;
      const float ink = Coverage(n.distance - radius);
      const float height01 = std::clamp((y + 0.5f - span.top) / span.height, 0.0f, 1.0f);
      const Colour c = Mix(style.outline, InkColour(style, n, radius, height01), ink);
      out.at(left + x, top + y) = KeepOffMagenta(ToRgb(c));
    }
  }
}

}  // namespace

Canvas DrawSmallFont(const SmallFontStyle& style) {
  Canvas out(10 * kSmallSize, 6 * kSmallSize, kMagenta);
  const SmallCells& cells = SmallFontCells();
  for (int g = 1; g <= kSmallGlyphCount; ++g) {
    // A null result means there are no pixel rows for the character, and the cell is left
    // transparent.
    const SmallGlyph* rows = SmallGlyphFor(cells[g]);
    if (rows == nullptr) continue;
    DrawSmallGlyph(out, (g - 1) % 10 * kSmallSize, (g - 1) / 10 * kSmallSize, *rows, style);
  }
  return out;
}

Canvas DrawLargeFont(int glyph_size, const LargeFontStyle& style) {
  Canvas out(10 * glyph_size, 8 * glyph_size, kMagenta);
  const LargeCells& cells = LargeFontCells();
  for (int g = 1; g <= kLargeGlyphCount; ++g) {
    if (cells[g] == 0) continue;
    // Ten glyphs per row, counted from 1: glyph 11 starts the second row at column 0.
    DrawLargeGlyph(out, (g - 1) % 10 * glyph_size, (g - 1) / 10 * glyph_size, glyph_size,
                   LargeGlyphStrokes(cells[g]), style);
  }
  return out;
}

SmallFontStyle GreenSmallStyle() {
  return {{150, 255, 130}, {30, 195, 55}, {4, 14, 6}};
}
// Dimmer than the green, yet at least 4.5 : 1 against the dark panels it is written on.
SmallFontStyle DarkGreenSmallStyle() {
  return {{80, 190, 90}, {45, 158, 60}, {4, 10, 6}};
}
SmallFontStyle PlainSmallStyle() {
  return {{255, 255, 255}, {180, 192, 205}, {6, 6, 10}};
}

LargeFontStyle GreenMediumStyle() {
  return {{200, 255, 180}, {70, 235, 80}, {20, 165, 50}, {0, 34, 8}};
}
LargeFontStyle AmberMediumStyle() {
  return {{255, 245, 185}, {255, 185, 45}, {215, 110, 15}, {40, 16, 0}};
}
LargeFontStyle SilverLargeStyle() {
  return {{250, 252, 255}, {150, 200, 255}, {50, 95, 210}, {4, 10, 40}};
}

}  // namespace mx::assetgen
