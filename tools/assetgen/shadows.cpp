#include "assetgen/shadows.h"

#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

constexpr int kSize = 27;
// The game puts a shadow's middle 10 pixels right of and below its cell's middle; 27 / 2
// rounds down, so the shape is centred on (13, 13).
constexpr Vec2 kCentre{13.0f, 13.0f};
constexpr float kCellApothem = 11.6f;
// A stone's shadow lies closer to it than its field's: the ball rests on the floor.
constexpr Vec2 kBallCentre{10.0f, 10.0f};
constexpr float kBallRadius = 10.5f;

// Shadows are copied, not blended, so they darken by leaving out pixels: an ordered dither of
// single dots reads as soft shade where lines read as stripes. The fields lie 21 or 42 pixels
// apart across and 12 or 24 down, so the pattern repeats every 7 pixels across and every 2
// down and lands the same way under every field; overlapping shadows then merge into one even
// shade instead of filling each other's gaps. Under a cell a dot every second pixel of every
// second line; under a stone a checkerboard, which holds the cell's dots.
bool CellDots(int x, int y) {
  return y % 2 == 0 && x % 7 % 2 == 0;
}
bool StoneDots(int x, int y) {
  return (x % 7 + y) % 2 == 0;
}

bool Shaded(int state, int x, int y) {
  const Vec2 p{x + 0.5f, y + 0.5f};
  const bool under_cell = SdHexFlatTop(p, kCentre, kCellApothem) < 0;
  if (state == 1) return under_cell && CellDots(x, y);
  const bool under_ball = SdCircle(p, kBallCentre, kBallRadius) < 0;
  return (under_ball && StoneDots(x, y)) || (under_cell && CellDots(x, y));
}

}  // namespace

Canvas DrawShadows() {
  Canvas out(kSize, 2 * kSize, kMagenta);
  constexpr Rgb kShade{6, 6, 14};
  for (int state = 1; state <= 2; ++state) {
    const int top = (state - 1) * kSize;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Shaded(state, x, y)) out.at(x, top + y) = kShade;
  }
  return out;
}

}  // namespace mx::assetgen
