#include "screens/exit_confirm.h"

#include "display/object_table.h"
#include "rules/build_board.h"

namespace mx {

namespace {

constexpr int16_t kFramePictures = 2;
constexpr int16_t kButtons = 3;
constexpr int16_t kConfirmVariant = 5;

void PlaceConfirmObject(World& g, int slot, int16_t group, int16_t x, int16_t y, int16_t depth) {
  ObjectTable& o = g.Objects;
  o.InUse[slot] = 1;
  o.BitmapGroup[slot] = group;
  o.BitmapIndex[slot] = 1;
  o.Variant[slot] = kConfirmVariant;
  o.PosX[slot] = x;
  o.PosY[slot] = y;
  o.Depth[slot] = depth;
}

}  // namespace

void OpenConfirm(World& g) {
  PlaceConfirmObject(g, kConfirmPictureSlot, kFramePictures, 400, 300, 100);
  g.Objects.Tag[kConfirmPictureSlot] = 1;  // tells the side panel to ask the question
  PlaceConfirmObject(g, kYesSlot, kButtons, 323, 348, 101);
  g.Objects.State[kYesSlot] = 1;
  PlaceConfirmObject(g, kNoSlot, kButtons, 481, 348, 101);
  g.Objects.State[kNoSlot] = 1;
}

void CloseConfirm(World& g) {
  if (!g.ConfirmOpen) return;
  g.ConfirmOpen = false;
  ResetSlot(g, kConfirmPictureSlot);
  ResetSlot(g, kYesSlot);
  ResetSlot(g, kNoSlot);
}

void BuildBoardClosingConfirm(World& g) {
  BuildBoard(g);
  g.ConfirmOpen = false;
}

}  // namespace mx
