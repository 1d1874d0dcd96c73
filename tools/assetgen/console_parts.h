// The pieces the frame picture is built from: brushed metal, bevels, sunk screens, button
// sockets, screws and vents. Everything is lit from the upper left.
#pragma once

#include <functional>

#include "assetgen/canvas.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

// A shape given by its signed distance (negative inside).
using Shape = std::function<float(Vec2)>;

struct Box {
  float left, top, right, bottom;
};

Shape RoundBox(Box b, float radius);

// Paints brushed metal of the given tone over the shape.
void PaintMetal(Canvas& c, const Shape& shape, Box bounds, Colour tone, uint32_t seed);

// Lightens the edges that face the light and darkens the others, within `width` inside the
// shape: raised, or sunk when `raised` is false.
void ShadeEdge(Canvas& c, const Shape& shape, Box bounds, float width, float strength, bool raised);

// A sunk, dark glass panel where the game writes its texts.
void PaintScreen(Canvas& c, Box b, float radius);

// A sunk rounded hollow that a button sits in.
void PaintSocket(Canvas& c, Vec2 centre, float half_width, float half_height, float radius);

void PaintScrew(Canvas& c, Vec2 centre, float radius, float slot_angle);

// A grille of `slots` horizontal slots filling the box.
void PaintVents(Canvas& c, Box b, int slots);

// A grille of hexagonal holes on the board's grid, shrunk by `scale`, filling the box.
void PaintHoneycomb(Canvas& c, Box b, float scale);

// A fine bright line along the shape's edge, `inset` pixels inside it.
void PaintEdgeLine(Canvas& c, const Shape& shape, Box bounds, float inset, Colour colour,
                   float strength);

// Diagonal warning stripes.
void PaintStripes(Canvas& c, Box b, Colour a, Colour b_colour);

}  // namespace mx::assetgen
