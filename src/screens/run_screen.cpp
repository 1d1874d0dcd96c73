#include "screens/run_screen.h"

namespace mx {

// The screen routines and button actions arrive with the game screen and the screens.
void RunScreen(Game&) {}
void ButtonAction(Game&, int) {}
void OpenConfirm(Game&) {}
void CloseConfirm(Game&) {}

}  // namespace mx
