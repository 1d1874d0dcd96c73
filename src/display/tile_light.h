// The light sum of the floor, eight tiles at a time: the same operations in the same order as
// the plain formula of ComputeTileLight, so every result is the same to the last bit.
#pragma once

namespace mx {

constexpr int kTileBlock = 8;

// Lights 0..lights-1 by position and intensity. Sums for each of the eight tiles the rounded
// terms 512 / (distance + 0.0001) * intensity, as RoundHalfEven rounds them. Once every sum
// is at least `enough` and the lights from `stop_from` on can only add, it may stop early: the
// sums it returns then are only known to be at least `enough`.
void SumTileLights(const double* tile_x, const double* tile_y, const double* light_x,
                   const double* light_y, const double* intensity, int lights, int stop_from,
                   double enough, double* sums);

}  // namespace mx
