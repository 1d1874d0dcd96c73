#include "rules/build_board.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/floor.h"
#include "core/object_table.h"
#include "core/screen_states.h"
#include "rules/board_layouts.h"
#include "rules/board_objects.h"
#include "rules/console.h"

namespace mx {

namespace {

constexpr int kStorageCellsPerRow = 3;
constexpr int kNeighbourReach = 40;
constexpr int16_t kCellDepth = 90;
constexpr int16_t kShadowDepth = 80;

// The frame bitmap's pieces, each an object of its own (variant: which piece).
constexpr NewObject kFramePieces[] = {
    {kFramePictures, 1, 1, 400, 30, kFrameDepth},   // top bar
    {kFramePictures, 1, 3, 400, 570, kFrameDepth},  // bottom bar
    {kFramePictures, 1, 2, 50, 300, kFrameDepth},   // left bar
    {kFramePictures, 1, 4, 695, 300, kFrameDepth},  // right panel
};

// A cell in the slot after PlaceCursor and its shadow in the one after that.
void PlaceCellWithShadow(World& g, int x, int y, int colour, int tag) {
  ObjectTable& o = g.Objects;
  const int cell = g.PlaceCursor + 1;
  const int shadow = g.PlaceCursor + 2;
  PlaceObject(o, cell,
              {kBoardPieces, kCellPicture, static_cast<int16_t>(colour), static_cast<int16_t>(x),
               static_cast<int16_t>(y), kCellDepth, 1});
  o.Tag[cell] = tag;
  PlaceObject(o, shadow,
              {kBoardPieces, kShadowPicture, 1, static_cast<int16_t>(x + 10),
               static_cast<int16_t>(y + 10), kShadowDepth, 1});
  g.PlaceCursor = shadow;
}

// Direction of j as seen from i, from the signs of i - j; 0 when the signs name none.
int DirectionBySigns(int dx, int dy) {
  if (dx == 0) return dy < 0 ? kBelow : (dy > 0 ? kAbove : 0);
  if (dx > 0) return dy < 0 ? kBelowLeft : (dy > 0 ? kAboveLeft : 0);
  return dy > 0 ? kAboveRight : (dy < 0 ? kBelowRight : 0);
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
    if (IsBoardField(o, s) && o.Neighbours[s][kAbove] == 0) o.Variant[s] = 8;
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
  for (const NewObject& piece : kFramePieces) PlaceObject(o, ++slot, piece);
  for (const ButtonSpec& b : ConsoleButtons()) {
    if (b.slot > kEnterButton) break;  // JA and NEIN belong to the exit question
    PlaceObject(o, ++slot, {kButtons, 1, b.variant, b.x, b.y, kButtonDepth, 1});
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
  g.PlaceCursor = kConsoleSlots;

  for (int r = 1; r <= kStorageRows; ++r) {
    for (int s = 1; s <= kStorageCellsPerRow; ++s)
      PlaceStorageCell(g, 120 + 30 * r, 80 + 26 * s, 1);
  }
  for (const FieldPos& f : LayoutFields(g.GameType)) PlaceField(g, f.x, f.y, f.colour);

  LinkNeighbours(g);
  MarkTopFields(g);
  g.BoardEnd = g.PlaceCursor;

  ResetPlayState(g);
  g.ScreenState = kGameScreen;
}

}  // namespace mx
