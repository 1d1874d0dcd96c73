/*
 * Computes the colour of a single floor pixel from its position alone, with no stored image and no
 * state between calls. FloorPattern brings the kind and the coordinates into range, then calls
 * through a table of function pointers to one painter per kind. A painter starts from a base
 * colour, multiplies in noise and shading, and often returns early for seams and edges, so the
 * order of its tests decides which feature wins where two meet. Opposite sides of the tile must
 * join, which is why distances wrap around and wave and noise periods fit the tile a whole number
 * of times.
 */
#include "assetgen/floor_patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "assetgen/noise.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

// One full turn in radians; a phase of kTau times a whole number over the tile width closes
// without a step.
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Fixes the repeat to the tile size, so painters choose only cells, octaves and seed. Different
// seeds keep two noises in one painter from moving together.
float Fbm(float x, float y, int cells, int octaves, uint32_t seed) {
  return TilingFbm(x, y, kTileSize, cells, octaves, seed);
}

// C++ keeps the sign of the dividend in %, hence the second step: -1 gives -1, then 19, then 19.
int Wrap20(int v) {
  return ((v % kTileSize) + kTileSize) % kTileSize;
}

// Light from the upper left on a height field: positive on slopes that face it. The light
// comes more from above than from the left so that ridges of either slant catch it.
float Relief(const std::function<float(float, float)>& height, float x, float y) {
  // The difference of two samples on either side of the point, so level ground gives 0 and leaves
  // a colour factor built on it unchanged.
  return height(x - 0.3f, y - 0.6f) - height(x + 0.3f, y + 0.6f);
}

// Distance to a point of a lattice that repeats every tile, seen from p.
float WrappedDistance(Vec2 p, Vec2 q) {
  // Each axis takes the shorter way round: x 0.5 and 19.5 differ by 19, which becomes 1. Both
  // points must lie within 0..20, or the folded difference can turn negative.
  float dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
  dx = std::min(dx, kTileSize - dx);
  dy = std::min(dy, kTileSize - dy);
  return std::sqrt(dx * dx + dy * dy);
}

Colour StoneSlabs(int x, int y) {
  const float n = Fbm(x + 0.5f, y + 0.5f, 4, 3, 11);
  Colour c = Colour{112, 118, 130} * (0.78f + 0.45f * n);
  if (Hash01(x, y, 12) > 0.9f) c = c * 0.82f;
  // The dark joint lies on the right and bottom only, because the neighbouring tile supplies the
  // other side. It is tested before the bright edge, so the corner pixel (0, 19) belongs to the
  // joint.
  if (x == 19 || y == 19) return c * 0.32f;
  if (x == 0 || y == 0) return c * 1.28f;
  if (x == 18 || y == 18) return c * 0.78f;
  return c;
}

Colour TreadPlate(int x, int y) {
  struct Bump {
    Vec2 centre;
    float slope;
  };
  // A slope of 1 lays the long axis on the falling diagonal, -1 on the rising one. The two slopes
  // alternate between the quarters of the tile.
  static constexpr Bump kBumps[] = {{{5, 5}, 1}, {{15, 15}, 1}, {{15, 5}, -1}, {{5, 15}, -1}};
  auto height = [](float px, float py) {
    float h = 0;
    for (const Bump& b : kBumps) {
      float dx = px - b.centre.x, dy = py - b.centre.y;
      // Moves the offset to the nearest repeat of the lug: 18 becomes -2. Relief also samples
      // slightly outside the tile, and this keeps the height continuous there.
      dx -= kTileSize * std::round(dx / kTileSize);
      dy -= kTileSize * std::round(dy / kTileSize);
      const float u = (dx + b.slope * dy) * 0.7071f, v = (dx - b.slope * dy) * 0.7071f;
      // Ellipse equation with half axes of 4 and 1.8 pixels: e is 0 at the centre and 1 on the
      // outline. The inner max stops the square root from seeing a negative number outside it.
      const float e = (u * u) / (4.0f * 4.0f) + (v * v) / (1.8f * 1.8f);
      h = std::max(h, std::sqrt(std::max(0.0f, 1 - e)));
    }
    return h;
  };
  const float px = x + 0.5f, py = y + 0.5f;
  // Squeezed coordinates give streaks along x. Over one tile they run 0..2 and 0..30, matching the
  // 2 and 30 passed on; change a scale and its period together.
  const float brushed = TilingNoiseXY(px / 10, py * 1.5f, 2, 30, 21);
  Colour c = Colour{128, 134, 142} * (0.85f + 0.2f * brushed);
  const float lit = Relief(height, px, py);
  c = c * (1.0f + 0.9f * lit);
  if (height(px, py) > 0) c = c * 1.08f;
  return c;
}

Colour WoodPlanks(int x, int y) {
  // Long floorboards, two to a tile, with their grain running along them.
  const int plank = y / 10, ly = y % 10;
  const float px = x + 0.5f, py = y + 0.5f;
  // The seed depends on the plank, so that the two boards do not share the same grain.
  const float wobble = TilingNoiseXY(px / 10, py / 4, 2, 5, 32 + plank);
  // The sine advances 0.3 turns per row, about one grain line every 3.3 rows, and the wobble bends
  // the lines along the board.
  const float grain = std::sin(kTau * (ly * 0.3f + 2.2f * wobble));
  const float tone = plank == 0 ? 1.0f : 0.84f;
  Colour c = Colour{168, 108, 58} * tone * (0.9f + 0.12f * Fbm(px, py, 5, 2, 33));
  c = c * (0.86f + 0.14f * grain);
  // The crest of the wave would be the brightest spot; cutting it to about 0.8 turns it into a
  // thin dark line instead.
  if (grain > 0.9f) c = c * 0.8f;
  if (ly == 9) return c * 0.3f;
  if (ly == 0) return c * 1.15f;
  return c;
}

Colour CheckerTiles(int x, int y) {
  // Two squares fit each way, so the parity also alternates across the tile's border.
  const bool cream = (x / 10 + y / 10) % 2 == 0;
  const int lx = x % 10, ly = y % 10;
  if (lx == 9 || ly == 9) return {72, 70, 66};
  Colour c = cream ? Colour{168, 160, 138} : Colour{58, 86, 134};
  // The factor falls from 1.06 at lx + ly = 0 to 0.868 at the far corner (8, 8), before the edge
  // factors below.
  c = c * (1.06f - 0.012f * (lx + ly));  // glaze catches the light at the upper left
  if (lx == 0 || ly == 0) return c * 1.15f;
  if (lx == 8 || ly == 8) return c * 0.8f;
  return c;
}

Colour Marble(int x, int y) {
  const float px = x + 0.5f, py = y + 0.5f;
  const float turbulence = Fbm(px, py, 3, 4, 51);
  // The phase gains one whole turn across the tile in x and in y, so the veins meet at the
  // borders. The absolute sine touches 0 twice per turn, and those zeros are the vein centres.
  const float vein = std::abs(std::sin(kTau * (px + py) / kTileSize + 6 * turbulence));
  // The high power keeps veins thin: a value of 0.1 still gives about 0.35, but 0.5 gives only
  // 0.001.
  const float dark = std::pow(1 - vein, 10.0f);
  const float cloud = Fbm(px, py, 2, 3, 52);
  Colour c = Mix(Colour{190, 200, 188}, Colour{150, 170, 158}, cloud);
  c = Mix(c, Colour{70, 96, 84}, dark * 0.85f);
  if (x == 19 || y == 19) return c * 0.55f;
  return c;
}

Colour Bricks(int x, int y) {
  const int course = y / 5;
  // Odd courses move by half a brick, which puts their upright joints at x = 4 and 14 rather than
  // 9 and 19.
  const int shifted = x + (course % 2) * 5;
  if (y % 5 == 4 || shifted % 10 == 9)
    return Colour{104, 98, 90} * (0.9f + 0.2f * Hash01(x, y, 61));
  // The remainder joins a brick cut by the tile's border: in an odd course x = 0..4 yields 0, and
  // x = 15..19 yields 2, which becomes 0 and gets the same tone.
  const int brick = (shifted / 10) % 2;
  const float tone = 0.8f + 0.35f * Hash01(brick, course, 62);
  const float grit = Fbm(x + 0.5f, y + 0.5f, 5, 2, 63);
  Colour c = Colour{168, 74, 48} * tone * (0.82f + 0.3f * grit);
  if (y % 5 == 0) c = c * 1.15f;
  return c;
}

Colour Grating(int x, int y) {
  const int gx = x % 5, gy = y % 5;
  const bool bar_x = gx <= 1, bar_y = gy <= 1;
  if (!bar_x && !bar_y) {
    // In the 3 x 3 hole gx + gy - 4 runs from 0 to 4, so the factor rises from 0.5 to 1.1 towards
    // the lower right.
    const float depth = 0.5f + 0.15f * (gx + gy - 4);  // the hole's far wall catches light
    return Colour{30, 32, 38} * depth;
  }
  Colour c{118, 124, 132};
  if (bar_x && bar_y) c = c * 1.12f;
  if ((bar_x && gx == 0) || (bar_y && gy == 0)) c = c * 1.22f;
  // Crossings are left out, so no pixel gets both the highlight above and this shade, and the bars
  // look joined.
  if ((bar_x && gx == 1 && !bar_y) || (bar_y && gy == 1 && !bar_x)) c = c * 0.72f;
  return c * (0.9f + 0.15f * Fbm(x + 0.5f, y + 0.5f, 5, 2, 71));
}

Colour HexTiles(int x, int y) {
  // Lattice (10i + 5j, 10j): four nearly regular hexagons per tile.
  const Vec2 p{x + 0.5f, y + 0.5f};
  // Nearest and second nearest centre. A new nearest must first push the old one down to d2, or
  // the border width below would be wrong.
  float d1 = 1e9f, d2 = 1e9f;
  int best = 0;
  Vec2 best_centre;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const Vec2 q{float(10 * i + 5 * j), float(10 * j)};
      const float d = WrappedDistance(p, q);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        best = i + 2 * j;
        best_centre = q;
      } else if (d < d2) {
        d2 = d;
      }
    }
  }
  // Zero on the line midway between two centres and growing inwards, so a threshold on it gives
  // joints and bevels without any hexagon geometry.
  const float edge = d2 - d1;
  if (edge < 1.1f) return {34, 42, 46};
  const float tone = 0.88f + 0.06f * best;
  Colour c = Colour{62, 118, 116} * tone;
  Vec2 off = p - best_centre;
  // The winning centre may be a repeat across the border: from x = 19.5 to centre 0 the offset is
  // 19.5 and must become -0.5, or the bevel would be lit on the wrong side.
  off.x -= kTileSize * std::round(off.x / kTileSize);
  off.y -= kTileSize * std::round(off.y / kTileSize);
  if (edge < 2.4f) c = c * (Dot(off, {-0.7f, -0.7f}) > 0 ? 1.22f : 0.8f);
  return c * (0.92f + 0.12f * Fbm(p.x, p.y, 4, 2, 81));
}

Colour Cobbles(int x, int y) {
  constexpr int kCells = 3;
  constexpr float kCell = float(kTileSize) / kCells;
  const Vec2 p{x + 0.5f, y + 0.5f};
  float d1 = 1e9f, d2 = 1e9f;
  Vec2 nearest;
  int id = 0;
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      // For hash values in 0..1 a centre stays between 0.2 and 0.8 of its cell, so two stones
      // cannot share a centre.
      const Vec2 q{(i + 0.2f + 0.6f * Hash01(i, j, 91)) * kCell,
                   (j + 0.2f + 0.6f * Hash01(i, j, 92)) * kCell};
      const float d = WrappedDistance(p, q);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        nearest = q;
        id = i + kCells * j;
      } else if (d < d2) {
        d2 = d;
      }
    }
  }
  const float edge = d2 - d1;
  if (edge < 1.0f) return {38, 34, 30};
  Vec2 off = p - nearest;
  off.x -= kTileSize * std::round(off.x / kTileSize);
  off.y -= kTileSize * std::round(off.y / kTileSize);
  // Reaches 1 at an edge value of 4, where the flat top begins; next to the joint it is about
  // 0.25.
  const float dome = std::clamp(edge / 4, 0.0f, 1.0f);
  // The added 0.5 avoids a division by zero at the centre and fades the direction out there.
  const float facing = Dot(off, {-0.7f, -0.7f}) / (Length(off) + 0.5f);
  const Colour base = Mix(Colour{150, 128, 98}, Colour{118, 112, 104}, Hash01(id, 0, 93));
  return base * (0.55f + 0.4f * dome + 0.25f * facing * (1 - dome * 0.5f));
}

Colour TechPanel(int x, int y) {
  Colour c = Colour{82, 86, 132} * (0.92f + 0.12f * Fbm(x + 0.5f, y + 0.5f, 4, 2, 101));
  if (x == 19 || y == 19) return c * 0.35f;
  if (x == 0 || y == 0) return c * 1.3f;
  const bool corner_rivet = (x == 3 || x == 16) && (y == 3 || y == 16);
  if (corner_rivet) return Colour{190, 192, 210};
  // The shadow sits one pixel right of and below each rivet.
  if ((x == 4 || x == 17) && (y == 4 || y == 17)) return c * 0.5f;
  // A recessed square in the middle with a trace running through it.
  const bool inner_edge =
      (x >= 7 && x <= 12 && (y == 7 || y == 12)) || (y >= 7 && y <= 12 && (x == 7 || x == 12));
  // Dark upper and left sides with bright lower and right ones make the square look sunk in;
  // swapping the factors would raise it.
  if (inner_edge) return c * ((x == 7 || y == 7) ? 0.55f : 1.25f);
  if (x > 7 && x < 12 && y > 7 && y < 12) return c * 0.75f;
  // The recess has already returned by now, so the trace shows only to its left and right.
  if (y == 10 && (x < 7 || x > 12)) return Colour{120, 170, 200} * 0.8f;
  return c;
}

Colour Basketweave(int x, int y) {
  const int bx = x / 10, by = y / 10;
  const bool horizontal = (bx + by) % 2 == 0;
  const float along = horizontal ? x % 10 + 0.5f : y % 10 + 0.5f;
  const float across = horizontal ? y % 10 + 0.5f : x % 10 + 0.5f;
  // Three strands per block: the whole part numbers the strand, the fraction is the position
  // across it, and the sine below is 0 at its sides and 1 on its crest.
  const float strand = across / (10.0f / 3);
  const float v = strand - std::floor(strand);
  const float round = std::sin(std::numbers::pi_v<float> * v);  // each strand is a round reed
  const float fibre = TilingNoiseXY(horizontal ? x / 2.0f : y / 2.0f,
                                    horizontal ? y * 1.0f : x * 1.0f, 10, 20, 111);
  Colour c = Colour{188, 152, 88} * (0.45f + 0.6f * round) * (0.88f + 0.2f * fibre);
  if (along < 1 || along > 9) c = c * 0.7f;  // where the strands dive under the next block
  return c;
}

Colour Sand(int x, int y) {
  const float px = x + 0.5f, py = y + 0.5f;
  // The phase makes two turns across the tile and four down it, both whole numbers, so the ripples
  // join at the borders.
  const float ripple = std::sin(kTau * (px + 2 * py) / kTileSize * 2 + 3 * Fbm(px, py, 2, 2, 121));
  Colour c = Colour{178, 156, 114} * (0.86f + 0.07f * ripple + 0.16f * Fbm(px, py, 5, 3, 122));
  const float grain = Hash01(x, y, 123);
  if (grain > 0.94f) return c * 0.62f;
  if (grain < 0.05f) return c * 1.2f;
  return c;
}

Colour RustPlates(int x, int y) {
  const float px = x + 0.5f, py = y + 0.5f;
  // Rust creeps out from the seam between the plates and from the rivets, and is patchy
  // elsewhere, so that the tile's repeat does not show as a grid of spots.
  const float seam = std::exp(-std::abs(py - 9.5f) / 2.5f);
  const int rx = x % 5;
  const bool rivet_row = y == 2 || y == 6 || y == 13 || y == 17;
  const float patches = Fbm(px, py, 4, 4, 131);
  // Noise below 0.5 counts against rust, and the cap of 0.75 lets some steel show through
  // everywhere.
  const float rust = std::clamp((patches - 0.5f) * 2.2f + 0.55f * seam, 0.0f, 0.75f);
  Colour c = Mix(Colour{108, 112, 116}, Colour{138, 74, 38}, rust);
  c = c * (0.86f + 0.2f * Fbm(px, py, 10, 2, 132));
  if (y == 9) return c * 0.35f;
  if (y == 10) return c * 1.2f;
  if (rivet_row && rx == 2) return Colour{176, 172, 164};
  if (rivet_row && rx == 3) return c * 0.55f;
  return c;
}

using Pattern = Colour (*)(int, int);
// The position is the kind minus one. Raising kFloorKinds without adding a painter would leave a
// null pointer here for FloorPattern to call.
constexpr Pattern kPatterns[kFloorKinds] = {
    StoneSlabs, TreadPlate, WoodPlanks, CheckerTiles, Marble, Bricks,    Grating,
    HexTiles,   Cobbles,    TechPanel,  Basketweave,  Sand,   RustPlates};

}  // namespace

Colour FloorPattern(int kind, int x, int y) {
  // An unknown kind falls back to the nearest valid one: 0 draws kind 1, 20 draws kind 13.
  return kPatterns[std::clamp(kind, 1, kFloorKinds) - 1](Wrap20(x), Wrap20(y));
}

}  // namespace mx::assetgen
