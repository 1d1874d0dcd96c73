/*
 * Paints the exit panel at its fixed place in the frame picture and tells whether a pixel belongs
 * to it. Both use the same box, whose right and bottom edges are exclusive: x 559 is inside, 560
 * is not.
 */
#include "assetgen/exit_dialog.h"

#include "assetgen/console_parts.h"

namespace mx::assetgen {

namespace {

constexpr Box kDialog{240, 190, 560, 410};

}  // namespace

bool InExitDialog(int x, int y) {
  return x >= kDialog.left && x < kDialog.right && y >= kDialog.top && y < kDialog.bottom;
}

// The metal comes first because the bevels and sockets only scale what lies beneath them.
void PaintExitDialog(Canvas& c) {
  const Shape plate = RoundBox(kDialog, 0);
  PaintMetal(c, plate, kDialog, {84, 90, 102}, 17);
  ShadeEdge(c, plate, kDialog, 4, 0.6f, true);
  const Box inner{246, 196, 554, 404};
  PaintEdgeLine(c, RoundBox(inner, 4), inner, 0.5f, {20, 22, 28}, 0.8f);
  PaintStripes(c, {250, 199, 550, 214}, {232, 184, 32}, {26, 24, 22});
  ShadeEdge(c, RoundBox({250, 199, 550, 214}, 0), {250, 199, 550, 214}, 2, 0.5f, false);
  // The question stands at x 255.., y 230..285.
  PaintScreen(c, {248, 222, 552, 292}, 6);
  for (const float x : {323.0f, 481.0f}) PaintSocket(c, {x, 348}, 36, 28, 12);
  // Two screws hold the lower corners; the third sits midway between the sockets, (323 + 481) / 2
  // = 402.
  for (const Vec2 at : {Vec2{252, 398}, Vec2{548, 398}, Vec2{402, 348}})
    PaintScrew(c, at, 3.4f, 0.6f);
}

}  // namespace mx::assetgen
