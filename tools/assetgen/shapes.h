// Signed distances to the shapes the pictures are built from (negative inside, in pixels),
// and the antialiased coverage they give a pixel.
#pragma once

#include <vector>

namespace mx::assetgen {

struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
float Dot(Vec2 a, Vec2 b);
float Length(Vec2 a);

// Coverage of a pixel whose centre lies at signed distance d from an edge.
float Coverage(float d);
float SmoothStep(float edge0, float edge1, float x);

float SdCircle(Vec2 p, Vec2 centre, float radius);
// A box of half sizes (hw, hh) with corners rounded by `radius`.
float SdRoundBox(Vec2 p, Vec2 centre, float hw, float hh, float radius);
// A hexagon with corners left and right, flat top and bottom; `apothem` is half its height.
float SdHexFlatTop(Vec2 p, Vec2 centre, float apothem);
// Unsigned distance to the segment a..b.
float DistSegment(Vec2 p, Vec2 a, Vec2 b);
// Closed polygon, any winding.
float SdPolygon(Vec2 p, const std::vector<Vec2>& corners);
// Regular star with `points` tips, outer and inner radius, first tip straight up.
std::vector<Vec2> StarCorners(Vec2 centre, int points, float outer, float inner);

}  // namespace mx::assetgen
