/*
 * Fills the storage rows with stones, one active row at a time, and shortens the wait as the game
 * goes on. A row whose RowCountdown equals CountdownStart is waiting for its turn, while a
 * refilled one stands at 0. ChooseNextRow relies on this, so the steps must keep the waiting rows
 * equal to the start value.
 */
#include "rules/storage.h"

#include <string>

#include "core/object_table.h"
#include "core/sound_cues.h"
#include "core/text_layer.h"
#include "rules/board_objects.h"
#include "rules/floating_texts.h"

namespace mx {

namespace {

constexpr int kCellsPerRow = 3;
// One past the last row, which makes StepCountdown return at once.
constexpr int kStorageFull = kStorageRows + 1;
constexpr int kLastBonus = 13;

// Looks ahead of the transient-slot search without moving its cursor.
bool HasFreeTransientSlots(const World& g, int needed) {
  int found = 0;
  for (int s = g.SpawnCursor - 1; s > g.BoardEnd && found < needed; --s) {
    if (s < kSlotCount && g.Objects.InUse[s] == 0) ++found;
  }
  return found >= needed;
}

// A row is always wholly full or wholly empty, so a refill that cannot get all three slots
// creates nothing; the row stays at 0 and tries again next frame.
bool RefillRow(World& g, FrameOut& out, int row) {
  if (!HasFreeTransientSlots(g, kCellsPerRow)) return false;
  const int x = StorageRowX(row);
  for (int cell = 1; cell <= kCellsPerRow; ++cell) {
    const int colour = g.Random.Between(1, 6);
    g.Storage[row][cell] = SpawnStone(g, x, StorageCellY(cell), colour);
  }
  for (int cell = 1; cell <= kCellsPerRow; ++cell) {
    // The slot after a cell holds its shadow, which gets the same state as under a filled board
    // field.
    g.Objects.State[StorageCellSlot(row, cell) + 1] = 2;
  }
  TriggerSoundCue(g, out, kCueRefill, x);
  return true;
}

void ChooseNextRow(World& g, FrameOut& out) {
  for (int r = 1; r <= kStorageRows; ++r) {
    // A full row at 0 cannot match, because StepShrink keeps the start value at 1 or more.
    if (g.RowCountdown[r] == g.CountdownStart) {
      g.ActiveRow = static_cast<int16_t>(r);
      return;
    }
  }
  g.ActiveRow = kStorageFull;
  g.GameOver = true;
  TriggerSoundCue(g, out, kCueStorageFull, 400);
  AddFloatingText(g, 430, 180, kSmallGreen, Text(g.Lang, kStoreFullMessage));
}

void PayRefillBonus(World& g, FrameOut& out) {
  for (int k = 1; k <= kLastBonus; ++k) {
    // The first bonus comes when the start value reaches 119 and pays 100, the second at 109 and
    // pays 200. The condition stays true from then on, so BonusGiven keeps each from being paid
    // again.
    if (g.CountdownStart < 130 - 10 * k && !g.BonusGiven[k]) {
      g.Points += 100 * k;
      AddFloatingText(g, 200, 160, kMediumGreen, TextWith(g.Lang, kRefillBonus, 100 * k));
      g.BonusGiven[k] = true;
      TriggerSoundCue(g, out, kCueBonus, 400);
    }
  }
}

}  // namespace

int SpawnStone(World& g, int x, int y, int colour) {
  const int s = FindTransientSlot(g);
  if (s == 0) return 0;
  PlaceObject(g.Objects, s,
              {kBoardPieces, kStonePicture, static_cast<int16_t>(colour), static_cast<int16_t>(x),
               static_cast<int16_t>(y), kStoneDepth, 1});
  return s;
}

void StepCountdown(World& g, FrameOut& out) {
  const int row = g.ActiveRow;
  if (row < 1 || row > kStorageRows) return;  // the storage is full
  // The refill waits for a frame that begins at 0: a count of 130 takes 130 frames, and the stones
  // come in the next.
  if (g.RowCountdown[row] > 0) {
    --g.RowCountdown[row];
    return;
  }
  if (RefillRow(g, out, row)) ChooseNextRow(g, out);
}

void StepShrink(World& g, FrameOut& out) {
  if (g.ShrinkTimer > 0) {
    --g.ShrinkTimer;
    return;
  }
  if (g.CountdownStart > 1) {
    for (int r = 1; r <= kStorageRows; ++r) {
      // Waiting rows shrink along with the start value; left behind, they would no longer match in
      // ChooseNextRow and would count as full. Rows already counting down keep their number.
      if (g.RowCountdown[r] == g.CountdownStart) g.RowCountdown[r] = g.CountdownStart - 1;
    }
    --g.CountdownStart;
    PayRefillBonus(g, out);
  }
  g.ShrinkTimer = 200;
}

void DrawStorage(World& g, FrameOut& out) {
  PutText(out, 130, 80, kSmallGreen, 0, Text(g.Lang, kStorageTitle));
  for (int r = 1; r <= kStorageRows; ++r) {
    if (g.RowCountdown[r] >= 1000) continue;
    const std::string number = std::to_string(g.RowCountdown[r]);
    // Longer numbers start further left to stay under their row: row 1 is at x 150, so 7 starts at
    // 140, 42 at 136 and 130 at 130.
    const int shift = number.size() == 1 ? 10 : (number.size() == 2 ? 14 : 20);
    PutText(out, StorageRowX(r) - shift, 180, kSmallGreen, 0, number);
  }
}

}  // namespace mx
