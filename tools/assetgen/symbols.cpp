/*
 * Gives the signed distance to the symbol of a colour number, with shapes laid out around the
 * origin in pixels at scale 1, then scaled and moved to the centre.
 */
#include "assetgen/symbols.h"

#include <algorithm>
#include <cmath>

namespace mx::assetgen {

namespace {

std::vector<Vec2> Placed(std::vector<Vec2> corners, Vec2 centre, float scale) {
  for (Vec2& v : corners) v = centre + v * scale;
  return corners;
}

}  // namespace

float SymbolDistance(int colour, Vec2 p, Vec2 centre, float scale) {
  switch (colour) {
    case 1:
      // Taking the absolute distance turns the circle into a ring, from radius 2.9 to 5.5 at scale
      // 1.
      return std::abs(SdCircle(p, centre, 4.2f * scale)) - 1.3f * scale;
    case 2:
      return SdPolygon(p, Placed({{0, -5.0f}, {5.2f, 4.0f}, {-5.2f, 4.0f}}, centre, scale));
    case 3:
      return SdRoundBox(p, centre, 4.9f * scale, 4.9f * scale, 1.8f * scale);
    case 4:
      return SdPolygon(p, Placed({{0, -5.4f}, {4.6f, 0}, {0, 5.4f}, {-4.6f, 0}}, centre, scale));
    case 5:
      return SdPolygon(p, StarCorners(centre, 5, 5.6f * scale, 2.4f * scale));
    // Colour 6 and any number outside 1..5 get a plus, the union of two bars.
    default: {
      const float bar = 1.5f * scale, arm = 5.0f * scale;
      return std::min(SdRoundBox(p, centre, arm, bar, 0.3f), SdRoundBox(p, centre, bar, arm, 0.3f));
    }
  }
}

}  // namespace mx::assetgen
