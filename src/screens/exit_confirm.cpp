/*
 * Shows and removes the exit question as three objects in fixed console slots, with ConfirmOpen
 * telling whether it is up. OpenConfirm leaves that flag to its caller, and CloseConfirm does
 * nothing without it.
 */
#include "screens/exit_confirm.h"

#include "core/object_table.h"
#include "rules/build_board.h"

namespace mx {

namespace {

constexpr int16_t kConfirmVariant = 5;

void PlaceConfirmObject(World& g, int slot, int16_t group, int16_t x, int16_t y, int16_t depth) {
  PlaceObject(g.Objects, slot, {group, 1, kConfirmVariant, x, y, depth, g.Objects.State[slot]});
}

}  // namespace

void OpenConfirm(World& g) {
  PlaceConfirmObject(g, kConfirmPictureSlot, kFramePictures, 400, 300, kFrameDepth);
  g.Objects.Tag[kConfirmPictureSlot] = 1;  // tells the side panel to ask the question
  for (ButtonId id : {kJaButton, kNeinButton}) {
    const ButtonSpec& b = ButtonOf(id);
    // A button's id is also its slot number.
    PlaceConfirmObject(g, id, kButtons, b.x, b.y, kButtonDepth);
    g.Objects.State[id] = 1;
  }
}

void CloseConfirm(World& g) {
  if (!g.ConfirmOpen) return;
  g.ConfirmOpen = false;
  ResetSlot(g, kConfirmPictureSlot);
  ResetSlot(g, kJaButton);
  ResetSlot(g, kNeinButton);
}

void BuildBoardClosingConfirm(World& g) {
  BuildBoard(g);
  // BuildBoard has already reset all slots, so just the flag is left to clear.
  g.ConfirmOpen = false;
}

}  // namespace mx
