/*
 * Moves stones in threes between the storage rows and the pointer by passing slot numbers between
 * Storage and Carried, where 0 means empty. While the left button is held, StepStorageRows takes
 * the row under the pointer into an empty hand or exchanges it with the carried stones.
 * UpdateCarriedStones keeps the carried stones at the pointer and highlights storage cells.
 */
#include "rules/carrying.h"

#include "rules/board_objects.h"

namespace mx {

namespace {

constexpr int kCellsPerRow = 3;

// Strict bounds keep rows apart: row 1 spans x 136 to 164, row 2 166 to 194.
bool PointerOverRow(const World& g, int row) {
  return 105 + 30 * row < g.MouseX && g.MouseX < 135 + 30 * row && 93 < g.MouseY && g.MouseY < 197;
}

void TakeRow(World& g, int row) {
  ObjectTable& o = g.Objects;
  for (int k = 1; k <= kCellsPerRow; ++k) {
    g.Carried[k] = g.Storage[row][k];
    g.Storage[row][k] = 0;
    o.Depth[g.Carried[k]] = kCarriedDepth;
    // The slot after a cell holds its shadow.
    o.State[StorageCellSlot(row, k) + 1] = 1;
  }
  g.RowCountdown[row] = g.CountdownStart;
}

void ExchangeRow(World& g, int row) {
  ObjectTable& o = g.Objects;
  for (int k = 1; k <= kCellsPerRow; ++k) {
    const int stored = g.Carried[k];
    g.Carried[k] = g.Storage[row][k];
    g.Storage[row][k] = stored;
    // Only the stones put down need a position; UpdateCarriedStones moves those picked up.
    o.PosX[stored] = static_cast<int16_t>(StorageRowX(row));
    o.PosY[stored] = static_cast<int16_t>(StorageCellY(k));
    o.Depth[stored] = kStoneDepth;
    o.Depth[g.Carried[k]] = kCarriedDepth;
  }
}

void HoverStorageCells(World& g) {
  ObjectTable& o = g.Objects;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (!IsStorageCell(o, s)) continue;
    o.Variant[s] = 1;
    // The y range ignores the cell's own y, so a row's three cells light up together.
    if (o.PosX[s] - o.HalfWidth[s] < g.MouseX && g.MouseX < o.PosX[s] + o.HalfWidth[s] &&
        90 < g.MouseY && g.MouseY < 170) {
      o.Variant[s] = kHoverVariant;
    }
  }
}

}  // namespace

void UpdateCarriedStones(World& g) {
  if (g.Carried[1] > 0) {
    ObjectTable& o = g.Objects;
    for (int k = 1; k <= kCellsPerRow; ++k) {
      o.PosX[g.Carried[k]] = static_cast<int16_t>(g.MouseX);
      // Stone 3 sits at the pointer: MouseY 300 gives 248, 274 and 300.
      o.PosY[g.Carried[k]] = static_cast<int16_t>(g.MouseY - 26 * (kCellsPerRow - k));
    }
  }
  if (g.GameRunning && !g.GameOver) HoverStorageCells(g);
}

void StepStorageRows(World& g) {
  // One exchange per press, however many frames it lasts: the row exchanged with stays done until
  // the button is released or the pointer leaves that row.
  if (!g.LeftDown || (g.ExchangedRow != 0 && !PointerOverRow(g, g.ExchangedRow))) {
    g.ExchangedRow = 0;
  }
  if (!g.LeftDown) return;
  for (int r = 1; r <= kStorageRows; ++r) {
    // A row just taken is empty, so the same press skips it on later calls.
    if (g.Storage[r][1] <= 0 || !PointerOverRow(g, r)) continue;
    if (g.Carried[1] == 0) {
      TakeRow(g, r);
    } else if (g.ExchangedRow != r) {
      ExchangeRow(g, r);
      g.ExchangedRow = r;
    }
  }
}

}  // namespace mx
