#include "assetgen/frame.h"

#include <algorithm>

#include "assetgen/console_parts.h"
#include "assetgen/exit_dialog.h"
#include "platform/screen_size.h"

namespace mx::assetgen {

namespace {

constexpr Box kScreen{0, 0, kScreenWidth, kScreenHeight};
// Where the lit floor shows; the frame picture is not shown there.
constexpr Box kOpening{100, 60, 590, 540};
constexpr Colour kConsole{66, 74, 88};
constexpr Colour kAccent{70, 210, 200};

bool InOpening(int x, int y) {
  return x >= kOpening.left && x < kOpening.right && y >= kOpening.top && y < kOpening.bottom;
}

float ConsoleShape(Vec2 p) {
  const float outside = SdRoundBox(p, {400, 300}, 400, 300, 0);
  const float hole = SdRoundBox(p, {345, 300}, 245, 240, 0);
  return std::max(outside, -hole);
}

// The console is four plates round the opening, with dark seams between them.
// The left plate runs the full height, so that the EXIT and ENDE buttons sit on one plate.
constexpr Box kPlates[] = {
    {0, 0, 97, 600}, {97, 0, 800, 57}, {593, 57, 800, 543}, {97, 543, 800, 600}};

void PaintBody(Canvas& c) {
  PaintMetal(c, ConsoleShape, kScreen, kConsole * 0.45f, 4);
  uint32_t seed = 5;
  for (const Box& plate : kPlates) {
    const Shape shape = RoundBox(plate, 2);
    PaintMetal(c, shape, plate, kConsole, seed++);
    ShadeEdge(c, shape, plate, 3, 0.5f, true);
  }
  // Light falls from the upper left across the whole console.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      c.at(x, y) = ToRgb(ToColour(c.at(x, y)) *
                         (1.12f - 0.24f * (0.4f * x / kScreenWidth + 0.6f * y / kScreenHeight)));
  const Shape opening_edge = [](Vec2 p) { return -SdRoundBox(p, {345, 300}, 245, 240, 0); };
  PaintEdgeLine(c, opening_edge, {90, 50, 600, 550}, 0.5f, kAccent, 0.6f);
}

void PaintTopBar(Canvas& c) {
  // A shallow channel that the five buttons sit in.
  const Box channel{112, 3, 597, 53};
  const Shape channel_shape = RoundBox(channel, 12);
  PaintMetal(c, channel_shape, channel, kConsole * 0.78f, 9);
  ShadeEdge(c, channel_shape, channel, 3, 0.5f, false);
  for (const float x : {153.0f, 253.0f, 350.0f, 450.0f, 552.0f})
    PaintSocket(c, {x, 27}, 35, 26, 11);
  for (const float x : {203.0f, 301.5f, 400.0f, 501.0f}) PaintScrew(c, {x, 27}, 3.2f, 0.7f);
  PaintVents(c, {614, 12, 700, 46}, 5);
  PaintVents(c, {712, 12, 788, 46}, 5);
  PaintScrew(c, {8, 8}, 3.2f, 0.3f);
  PaintScrew(c, {792, 8}, 3.2f, 1.2f);
}

void PaintLeftBar(Canvas& c) {
  // A groove down each side of the bar.
  for (const float x : {9.0f, 91.0f}) {
    const Box groove{x - 1.5f, 90, x + 1.5f, 510};
    ShadeEdge(c, RoundBox(groove, 1.5f), groove, 1.5f, 0.9f, false);
  }
  PaintSocket(c, {54, 52}, 35, 27, 12);
  PaintSocket(c, {54, 546}, 35, 27, 12);
  for (const float y : {200.0f, 299.0f, 398.0f}) PaintSocket(c, {51.5f, y}, 35, 27, 12);
  PaintVents(c, {24, 98, 80, 158}, 6);
  PaintVents(c, {24, 442, 80, 502}, 6);
  for (const float y : {249.5f, 348.5f}) {
    PaintScrew(c, {28, y}, 3.2f, 0.4f);
    PaintScrew(c, {76, y}, 3.2f, 1.1f);
  }
}

void PaintBottomBar(Canvas& c) {
  const Box rail{122, 556, 618, 586};
  PaintSocket(c, {370, 571}, 248, 15, 7);
  PaintEdgeLine(c, RoundBox(rail, 7), rail, 4.5f, kAccent, 0.25f);
  PaintHoneycomb(c, {144, 559, 598, 584}, 0.3f);
  for (const float x : {134.0f, 606.0f}) PaintScrew(c, {x, 571}, 3.2f, 0.9f);
  PaintScreen(c, {630, 549, 795, 597}, 5);
  PaintScrew(c, {8, 592}, 3.2f, 0.6f);
}

void PaintRightPanel(Canvas& c) {
  // A pillar at the inner side of the panel.
  const Box pillar{596, 66, 632, 534};
  ShadeEdge(c, RoundBox(pillar, 4), pillar, 3, 0.5f, true);
  for (const float y : {90.0f, 300.0f, 510.0f}) PaintScrew(c, {614, y}, 3.4f, 0.8f);
  PaintScreen(c, {638, 52, 792, 160}, 6);
  PaintScreen(c, {642, 192, 788, 404}, 6);
  PaintScreen(c, {642, 438, 788, 531}, 6);
  for (const float y : {176.0f, 421.0f}) {
    const Box groove{650, y - 1.5f, 780, y + 1.5f};
    ShadeEdge(c, RoundBox(groove, 1.5f), groove, 1.5f, 0.9f, false);
    PaintScrew(c, {642, y}, 3.0f, 0.2f);
    PaintScrew(c, {788, y}, 3.0f, 1.3f);
  }
}

}  // namespace

Canvas DrawFrame() {
  Canvas c(kScreenWidth, kScreenHeight, kBlack);
  PaintBody(c);
  PaintTopBar(c);
  PaintLeftBar(c);
  PaintBottomBar(c);
  PaintRightPanel(c);
  // The middle stays black, the game's transparent colour, except for the exit dialog.
  for (int y = int(kOpening.top); y < int(kOpening.bottom); ++y)
    for (int x = int(kOpening.left); x < int(kOpening.right); ++x) c.at(x, y) = kBlack;
  PaintExitDialog(c);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (!InOpening(x, y) || InExitDialog(x, y)) c.at(x, y) = KeepOffBlack(c.at(x, y));
  return c;
}

}  // namespace mx::assetgen
