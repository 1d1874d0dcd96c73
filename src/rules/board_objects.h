// Which objects of the table are storage cells, board fields and top fields.
#pragma once

#include "core/picture_groups.h"
#include "core/world.h"

namespace mx {

constexpr int16_t kStoneDepth = 85;
constexpr int16_t kCarriedDepth = 95;
constexpr int16_t kTopFieldVariant = 8;
constexpr int16_t kHoverVariant = 7;

// Storage cells and board fields share their bitmap; Tag tells them apart.
inline bool IsCell(const ObjectTable& o, int s) {
  return o.InUse[s] > 0 && o.BitmapGroup[s] == kBoardPieces && o.BitmapIndex[s] == kCellPicture;
}

inline bool IsBoardField(const ObjectTable& o, int s) {
  return IsCell(o, s) && o.Tag[s] == 1;
}

inline bool IsStorageCell(const ObjectTable& o, int s) {
  return IsCell(o, s) && o.Tag[s] != 1;
}

inline bool IsTopField(const ObjectTable& o, int s) {
  return IsBoardField(o, s) && (o.Variant[s] == kTopFieldVariant || o.Variant[s] == kHoverVariant);
}

// The board build places the 42 storage cells from slot 21 on, each followed by its shadow.
inline int StorageCellSlot(int row, int cell) {
  return 21 + 2 * (3 * (row - 1) + (cell - 1));
}

inline int StorageRowX(int row) {
  return 120 + 30 * row;
}

// y of storage cell 1 (top), 2 and 3 (bottom).
inline int StorageCellY(int cell) {
  return 80 + 26 * cell;
}

}  // namespace mx
