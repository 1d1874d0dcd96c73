#include "assetgen/shadows.h"

#include <algorithm>

#include "assetgen/noise.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

constexpr int kSize = 27;
// The game puts a shadow's middle 10 pixels right of and below its cell's middle; 27 / 2
// rounds down, so the shape is centred on (13, 13).
constexpr Vec2 kCentre{13.0f, 13.0f};
constexpr float kOuter = 11.6f;
constexpr float kSoftness = 1.2f;

// How much of the floor a shadow hides at p: a little under an empty cell, half of it under a
// cell holding a stone; one pixel of rim at half that, so the edge looks soft.
float Density(int state, Vec2 p) {
  const float d = SdHexFlatTop(p, kCentre, kOuter);
  const float full = state == 1 ? 0.26f : 0.52f;
  if (d < -kSoftness) return full;
  if (d < 0) return full * 0.5f;
  return 0;
}

}  // namespace

Canvas DrawShadows() {
  Canvas out(kSize, 2 * kSize, kMagenta);
  constexpr Rgb kShade{6, 6, 14};
  for (int state = 1; state <= 2; ++state) {
    const int top = (state - 1) * kSize;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Density(state, {x + 0.5f, y + 0.5f}) > Bayer4(x, y)) out.at(x, top + y) = kShade;
  }
  return out;
}

}  // namespace mx::assetgen
