#include "screens/run_screen.h"

#include "rules/build_board.h"
#include "rules/game_screen.h"

namespace mx {

namespace {

constexpr int kEnde = 6;
constexpr int kStart = 12;

}  // namespace

// The help, info and entry screens and the other buttons arrive with the screens.
void RunScreen(Game& g) {
  if (g.ScreenState == 1) UpdateGameScreen(g);
}

void ButtonAction(Game& g, int code) {
  if (!g.LeftDown) return;
  if (code == kStart) {
    BuildBoard(g);
    g.ScreenState = 1;
    g.GameRunning = true;
  } else if (code == kEnde && g.GameRunning) {
    g.GameOver = true;
  }
}

void OpenConfirm(Game&) {}
void CloseConfirm(Game&) {}

}  // namespace mx
