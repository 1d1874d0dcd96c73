// The light sum of the floor, eight tiles at a time. Every term is a whole number and no sum
// comes near 2^53, so a sum is the same whatever order its lights are taken in.
#pragma once

#include "core/frame_out.h"

namespace mx {

constexpr int kTileBlock = 8;

// Eight tile centres; the single-precision copies are only read where the centres are near.
struct TileBlock {
  double x[kTileBlock] = {}, y[kTileBlock] = {};
  float near_x[kTileBlock] = {}, near_y[kTileBlock] = {};
};

// Lights by position and intensity; those from stop_from on cannot take light away. The
// single-precision copies (scale = 512 * intensity) are only read for near lights.
struct LightSet {
  int count = 0;
  int stop_from = 0;
  double x[kMaxLights] = {}, y[kMaxLights] = {}, intensity[kMaxLights] = {};
  float near_x[kMaxLights] = {}, near_y[kMaxLights] = {}, scale[kMaxLights] = {};

  void Add(double light_x, double light_y, double light_intensity);
};

// Whether single precision can find the terms of a tile or light here: coordinates this close
// keep every squared distance a whole number a float holds exactly.
constexpr double kNearReach = 1400.0;
inline bool IsNearPlace(double x, double y) {
  return x >= -kNearReach && x <= kNearReach && y >= -kNearReach && y <= kNearReach;
}
// And a light whose 512 * intensity is zero or a normal float far from overflow.
inline bool IsNearLight(double x, double y, double intensity) {
  const double size = intensity < 0.0 ? -intensity : intensity;
  return IsNearPlace(x, y) && (size == 0.0 || (size >= 0x1p-60 && size <= 0x1p60));
}

// Both add to each of the eight sums the terms RoundHalfEven(512 / (distance + 0.0001) *
// intensity) of the lights. Once every sum is at least `enough` and the lights left can only
// add, they may stop early: the sums are then only known to be at least `enough`.
void AddTileLights(const TileBlock& tiles, const LightSet& lights, double enough, double* sums);
// The same for near tiles and near lights, in single precision where that is sure to round the
// same way and the formula itself where it is not.
void AddNearTileLights(const TileBlock& tiles, const LightSet& lights, double enough, double* sums);

}  // namespace mx
