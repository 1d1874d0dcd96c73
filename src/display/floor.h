// The lit floor behind everything, the lights of a frame, and the short screen shake.
#pragma once

#include "display/game.h"

namespace mx {

void BuildFloorTiles(Game& g);
void ComputeTileLight(Game& g, int n);
// Adds a light of this frame. Beyond 50 lights in one frame further lights are ignored.
void AddLight(Game& g, int x, int y, double factor);
void StepScreenShake(Game& g);

// Round(v): nearest whole number, halves to the even one.
int RoundHalfEven(double v);

}  // namespace mx
