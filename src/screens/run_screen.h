// Screen states, the button actions and the exit confirmation.
#pragma once

#include "display/game.h"

namespace mx {

void RunScreen(Game& g);
void ButtonAction(Game& g, int code);
void OpenConfirm(Game& g);
void CloseConfirm(Game& g);

}  // namespace mx
