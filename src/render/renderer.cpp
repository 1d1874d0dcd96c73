#include "render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/floor.h"
#include "core/screen_states.h"
#include "core/text_layer.h"
#include "render/depth_sort.h"
#include "render/draw_list.h"
#include "render/floor_grid.h"
#include "render/text_pass.h"

namespace mx {

namespace {

// Inside the console's frame: what the help, info and entry screens write over.
constexpr Rect kPlayArea{100, 60, 590, 540};

bool ShowsTextOverTheBoard(int screen_state) {
  return screen_state == kHelpScreen || screen_state == kInfoScreen || screen_state == kEntryScreen;
}

// Slots to draw this frame with their keys; lives on the stack, nothing is allocated per frame.
struct VisibleList {
  static_assert(kSlotCount <= kMaxSorted);
  std::array<int16_t, kSlotCount + 1> slot;
  std::array<int16_t, kSlotCount + 1> key;
  int count = 0;
};

// Only a horizontal test here; the vertical one comes when drawing.
void ListVisible(const World& g, VisibleList& list) {
  const ObjectTable& o = g.Objects;
  list.count = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (o.InUse[s] <= 0) continue;
    if (o.PosX[s] - o.HalfWidth[s] > g.ScreenWidth || o.PosX[s] + o.HalfWidth[s] < 0) continue;
    ++list.count;
    list.slot[list.count] = static_cast<int16_t>(s);
    list.key[list.count] = o.Depth[s];
  }
}

const Surface* BitmapOf(const Assets& assets, int group, int index) {
  const auto& table = assets.BitmapTable;
  if (group < 0 || group >= int(table.size()) || index < 0 || index >= int(table[0].size())) {
    return nullptr;
  }
  return &table[group][index];
}

// The copy refuses anything not wholly on screen, so of these five copies at most one gets
// through: the whole picture, or the picture cut at the one edge it crosses. A picture across a
// corner is refused by all of them.
template <class Canvas>
void DrawObject(const World& g, const Assets& assets, Canvas& target, int s, double shake) {
  const ObjectTable& o = g.Objects;
  const Surface* bitmap = BitmapOf(assets, o.BitmapGroup[s], o.BitmapIndex[s]);
  if (bitmap == nullptr) return;
  const int left = RoundHalfEven(o.PosX[s] - o.HalfWidth[s] + shake);
  const int top = o.PosY[s] - o.HalfHeight[s];
  const int w = o.Width[s];
  const int h = o.Height[s];
  const int sw = g.ScreenWidth;
  const int sh = g.ScreenHeight;
  if (left + w < 0 || top + o.HalfHeight[s] < 0 || left > sw + o.HalfWidth[s] ||
      top > sh + o.HalfHeight[s]) {
    return;
  }
  const Rect src{o.SrcLeft[s], o.SrcTop[s], o.SrcRight[s], o.SrcBottom[s]};
  if (left >= 0 && left + w <= sw) target.Copy(left, top, *bitmap, src);
  if (left < 0) {
    target.Copy(0, top, *bitmap, {src.left - left, src.top, src.right, src.bottom});
  }
  if (left + w > sw) {
    target.Copy(left, top, *bitmap, {src.left, src.top, src.right - (left + w - sw), src.bottom});
  }
  if (top < 0) target.Copy(left, 0, *bitmap, {src.left, src.top - top, src.right, src.bottom});
  if (top + h > sh) {
    target.Copy(left, top, *bitmap, {src.left, src.top, src.right, src.bottom - (top + h - sh)});
  }
}

}  // namespace

namespace {

template <class Canvas>
void PaintFloor(const World& g, const FrameOut& out, const Assets& assets, Canvas& canvas) {
  TileGrid grid;
  if (!PlaceOnGrid(g, grid)) {
    for (int n = 1; n <= TilesDrawn(g); ++n) PaintTile(g, out, assets, canvas, n);
    return;
  }
  // Tiles on the grid, each cell once, never overlap, so any order paints the same; row by row
  // the lines being written stay in the cache.
  for (int16_t n : grid.tile) {
    if (n > 0) PaintTile(g, out, assets, canvas, n);
  }
}

template <class Canvas>
void PaintObjects(const World& g, const Assets& assets, Canvas& canvas) {
  VisibleList list;
  ListVisible(g, list);
  SortByDepth(list.slot.data(), list.key.data(), list.count);
  // Only objects are shaken, and only sideways.
  const double shake = std::cos(g.ShakePhase) * g.ShakeCountdown;
  for (int n = 1; n <= list.count; ++n) DrawObject(g, assets, canvas, list.slot[n], shake);
}

template <class Canvas>
void PaintOverFloor(const World& g, const FrameOut& out, const Assets& assets, Canvas& canvas) {
  PaintObjects(g, assets, canvas);
  // The board stays drawn under the text screens, dimmed so that every line of text reads.
  if (ShowsTextOverTheBoard(g.ScreenState)) {
    canvas.Darken(kPlayArea.left, kPlayArea.top, kPlayArea.right, kPlayArea.bottom);
  }
  PaintTextLayer(out, assets, canvas);
}

}  // namespace

void RenderWholeFrame(const World& g, const FrameOut& out, const Assets& assets, Surface& target) {
  target.Fill(kBlack565);
  DirectCanvas canvas(target);
  PaintFloor(g, out, assets, canvas);
  PaintOverFloor(g, out, assets, canvas);
}

void RecordFloor(const World& g, const FrameOut& out, const Assets& assets, DrawList& draws) {
  PaintFloor(g, out, assets, draws);
}

void RecordOverFloor(const World& g, const FrameOut& out, const Assets& assets, DrawList& draws) {
  PaintOverFloor(g, out, assets, draws);
}

}  // namespace mx
