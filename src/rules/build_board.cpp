#include "rules/build_board.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "display/floor.h"
#include "display/object_table.h"
#include "rules/board_layouts.h"

namespace mx {

namespace {

constexpr int kFrameSlots = 20;  // frame pictures, buttons and the confirmation's slots
constexpr int kStorageCellsPerRow = 3;
constexpr int kNeighbourReach = 40;

struct FrameObject {
  int16_t group, variant, x, y, depth, state;
};

constexpr FrameObject kFrameObjects[] = {
    {2, 1, 400, 30, 100, 0},   // top bar
    {2, 3, 400, 570, 100, 0},  // bottom bar
    {2, 2, 50, 300, 100, 0},   // left bar
    {2, 4, 695, 300, 100, 0},  // right panel
    {3, 1, 54, 52, 101, 1},    // EXIT
    {3, 2, 54, 546, 101, 1},   // ENDE
    {3, 5, 153, 27, 101, 1},   // SPIEL
    {3, 5, 253, 27, 101, 1},   // HILFE
    {3, 5, 350, 27, 101, 1},   // INFO
    {3, 6, 450, 27, 101, 1},   // SOUND
    {3, 6, 552, 27, 101, 1},   // LICHT
    {3, 1, 51, 200, 101, 1},   // START
    {3, 3, 51, 299, 101, 1},   // NEU
    {3, 2, 52, 398, 101, 1},   // ENTER
};

// A cell in the slot after PlaceCursor and its shadow in the one after that.
void PlaceCellWithShadow(World& g, int x, int y, int colour, int tag) {
  ObjectTable& o = g.Objects;
  const int cell = g.PlaceCursor + 1;
  const int shadow = g.PlaceCursor + 2;
  o.InUse[cell] = 1;
  o.BitmapGroup[cell] = 4;
  o.BitmapIndex[cell] = 1;
  o.PosX[cell] = static_cast<int16_t>(x);
  o.PosY[cell] = static_cast<int16_t>(y);
  o.Depth[cell] = 90;
  o.Variant[cell] = static_cast<int16_t>(colour);
  o.State[cell] = 1;
  o.Tag[cell] = tag;

  o.InUse[shadow] = 1;
  o.BitmapGroup[shadow] = 4;
  o.BitmapIndex[shadow] = 2;
  o.PosX[shadow] = static_cast<int16_t>(x + 10);
  o.PosY[shadow] = static_cast<int16_t>(y + 10);
  o.Depth[shadow] = 80;
  o.State[shadow] = 1;
  o.Variant[shadow] = 1;
  g.PlaceCursor = shadow;
}

bool IsBoardField(const ObjectTable& o, int s) {
  return o.InUse[s] > 0 && o.BitmapGroup[s] == 4 && o.BitmapIndex[s] == 1 && o.Tag[s] == 1;
}

// Direction of j as seen from i, from the signs of i - j; 0 when the signs name none.
int DirectionBySigns(int dx, int dy) {
  if (dx == 0) return dy < 0 ? 1 : (dy > 0 ? 4 : 0);
  if (dx > 0) return dy < 0 ? 2 : (dy > 0 ? 3 : 0);
  return dy > 0 ? 5 : (dy < 0 ? 6 : 0);
}

// Only board fields take part, so the pairs among them give the same links as a walk over
// all slots.
void LinkNeighbours(World& g) {
  ObjectTable& o = g.Objects;
  std::vector<int> fields;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsBoardField(o, s)) fields.push_back(s);
  }
  for (int i : fields) {
    for (int j : fields) {
      if (j == i) continue;
      const int dx = o.PosX[i] - o.PosX[j];
      const int dy = o.PosY[i] - o.PosY[j];
      const long d = std::lround(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
      if (d >= kNeighbourReach) continue;
      const int direction = DirectionBySigns(dx, dy);
      if (direction != 0) o.Neighbours[i][direction] = j;
    }
  }
}

void MarkTopFields(World& g) {
  ObjectTable& o = g.Objects;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsBoardField(o, s) && o.Neighbours[s][4] == 0) o.Variant[s] = 8;
  }
}

void ResetPlayState(World& g) {
  g.Clicked = false;
  g.LeftDown = false;
  g.GameRunning = false;
  g.CountdownStart = 130;
  g.ShrinkTimer = 100;
  for (int r = 1; r <= kStorageRows; ++r) {
    g.RowCountdown[r] = 130;
    for (int s = 1; s <= kStorageCellsPerRow; ++s) g.Storage[r][s] = 0;
  }
  for (int k = 1; k <= kStorageCellsPerRow; ++k) g.Carried[k] = 0;
  for (int k = 1; k <= 13; ++k) g.BonusGiven[k] = false;
  g.ActiveRow = 1;
  g.Points = 0;
  g.GameOver = false;
  g.EntryPlace = 0;
  g.EntryPlaceFixed = false;
  g.Kills = 0;
  g.StonesPlaced = 0;
}

}  // namespace

void PlaceFrameObjects(World& g) {
  ObjectTable& o = g.Objects;
  int slot = g.PlaceCursor;
  for (const FrameObject& f : kFrameObjects) {
    ++slot;
    o.InUse[slot] = 1;
    o.BitmapGroup[slot] = f.group;
    o.BitmapIndex[slot] = 1;
    o.Variant[slot] = f.variant;
    o.PosX[slot] = f.x;
    o.PosY[slot] = f.y;
    o.Depth[slot] = f.depth;
    o.State[slot] = f.state;
  }
}

void PlaceStorageCell(World& g, int x, int y, int colour) {
  PlaceCellWithShadow(g, x, y, colour, 0);
}

void PlaceField(World& g, int x, int y, int colour) {
  PlaceCellWithShadow(g, x, y, colour, 1);
}

void BuildBoard(World& g) {
  g.FloorTileCount = 0;
  BuildFloorTiles(g);
  g.FloorTilesDrawn = g.FloorTileCount;

  ResetAllSlots(g);

  g.PlaceCursor = 0;
  PlaceFrameObjects(g);
  g.PlaceCursor = kFrameSlots;

  for (int r = 1; r <= kStorageRows; ++r) {
    for (int s = 1; s <= kStorageCellsPerRow; ++s)
      PlaceStorageCell(g, 120 + 30 * r, 80 + 26 * s, 1);
  }
  for (const FieldPos& f : LayoutFields(g.GameType)) PlaceField(g, f.x, f.y, f.colour);

  LinkNeighbours(g);
  MarkTopFields(g);
  g.BoardEnd = g.PlaceCursor;

  ResetPlayState(g);
  g.ScreenState = 1;
}

}  // namespace mx
