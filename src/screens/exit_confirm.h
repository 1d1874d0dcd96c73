// The exit confirmation: its picture with the question, and the buttons JA and NEIN.
#pragma once

#include "core/world.h"
#include "rules/console.h"

namespace mx {

// Places the three objects; ButtonAction sets ConfirmOpen.
void OpenConfirm(World& g);
// Removes them, if the confirmation is shown.
void CloseConfirm(World& g);

// A new board from the screens (START, the menu, ENTER). The build frees the confirmation's
// slots, so the confirmation closes with it; otherwise EXIT would stay dead and "GAME OVER"
// hidden until SPIEL, HILFE or INFO.
void BuildBoardClosingConfirm(World& g);

}  // namespace mx
