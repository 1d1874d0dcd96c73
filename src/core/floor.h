// The lit floor behind everything, the lights of a frame, and the short screen shake.
#pragma once

#include "core/frame_out.h"

namespace mx {

void BuildFloorTiles(World& g);
// Light level of tile n from this frame's lights, into out.TileLight[n].
void ComputeTileLight(const World& g, FrameOut& out, int n);

// The light of every tile that is drawn, worked out before the frame is painted.
void LightFloor(const World& g, FrameOut& out);
// Adds a light of this frame. Beyond 50 lights in one frame further lights are ignored.
void AddLight(const World& g, FrameOut& out, int x, int y, double factor);

// The four lights over the board's corners that the game and entry screens shine.
void AddBoardCornerLights(const World& g, FrameOut& out);
void StepScreenShake(World& g);

// Round(v): nearest whole number, halves to the even one.
int RoundHalfEven(double v);

}  // namespace mx
