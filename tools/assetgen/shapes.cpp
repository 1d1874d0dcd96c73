/*
 * Computes signed distances, negative inside a shape, which Coverage turns into soft pixel edges.
 * Because they are plain numbers in pixels, callers can grow, hollow or join shapes by arithmetic
 * before asking for coverage.
 */
#include "assetgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mx::assetgen {

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
float Length(Vec2 a) {
  return std::sqrt(Dot(a, a));
}

float Coverage(float d) {
  // The edge fades over one pixel: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float SdCircle(Vec2 p, Vec2 centre, float radius) {
  return Length(p - centre) - radius;
}

float SdRoundBox(Vec2 p, Vec2 centre, float hw, float hh, float radius) {
  // Measures to a box shrunk by the radius, then subtracts the radius to round the corners. With
  // hw 5 and radius 2, a point 6 right of the centre gives 6 - 3 - 2 = 1.
  const float qx = std::abs(p.x - centre.x) - (hw - radius);
  const float qy = std::abs(p.y - centre.y) - (hh - radius);
  const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SdHexFlatTop(Vec2 p, Vec2 centre, float apothem) {
  const float x = std::abs(p.x - centre.x);
  const float y = std::abs(p.y - centre.y);
  const float slanted = x * (std::sqrt(3.0f) / 2) + y * 0.5f;
  return std::max(y, slanted) - apothem;
}

float DistSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = Dot(ab, ab);
  // A segment of zero length would divide by zero, so it counts as the point a.
  const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(p - (a + ab * t));
}

float SdPolygon(Vec2 p, const std::vector<Vec2>& corners) {
  float best = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 a = corners[i], b = corners[j];
    best = std::min(best, DistSegment(p, a, b));
    // Each edge crossed to the right of p flips the state. The uneven comparison counts a shared
    // corner once and rules out level edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside ? -best : best;
}

std::vector<Vec2> StarCorners(Vec2 centre, int points, float outer, float inner) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = float(std::numbers::pi) * i / points - float(std::numbers::pi) / 2;
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return corners;
}

}  // namespace mx::assetgen
