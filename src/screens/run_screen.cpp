#include "screens/run_screen.h"

#include "rules/game_screen.h"
#include "screens/help_info.h"
#include "screens/highscore_entry.h"

namespace mx {

namespace {

enum ActionCodes {
  kExit = 5,
  kEnde = 6,
  kSpiel = 7,
  kHilfe = 8,
  kInfo = 9,
  kSound = 10,
  kLicht = 11,
  kStart = 12,
  kNeu = 13,
  kEnter = 14,
  kJa = 15,
  kNein = 16,
};

constexpr int kStep = 100;
constexpr int kMaxVolume = 50000;
constexpr int kMinVolume = 10000;
constexpr int kMaxBrightness = 50000;
constexpr int kMinBrightness = 15000;

// SPIEL, HILFE and INFO: a text screen or the game, never away from the entry screen.
void ShowScreen(Game& g, int state) {
  if (g.ScreenState == kEntryScreen) return;
  g.ScreenState = state;
  CloseConfirm(g);
}

void AskBeforeExit(Game& g) {
  if (g.ScreenState == kEntryScreen) return;
  if (!g.ConfirmOpen) OpenConfirm(g);
  g.ConfirmOpen = true;
  g.ScreenState = kGameScreen;
}

void LeftButtonAction(Game& g, int code) {
  switch (code) {
    case kExit:
      AskBeforeExit(g);
      break;
    case kEnde:
      if (g.GameRunning) g.GameOver = true;
      break;
    case kSpiel:
      ShowScreen(g, kGameScreen);
      break;
    case kHilfe:
      ShowScreen(g, kHelpScreen);
      break;
    case kInfo:
      ShowScreen(g, kInfoScreen);
      break;
    case kSound:
      if (g.Volume < kMaxVolume) g.Volume += kStep;
      break;
    case kLicht:
      if (g.Brightness < kMaxBrightness) g.Brightness += kStep;
      break;
    case kStart:
      BuildBoardClosingConfirm(g);
      g.ScreenState = kGameScreen;
      g.GameRunning = true;
      break;
    case kNeu:
      if (g.ScreenState == kEntryScreen) ClearEntryName(g);
      break;
    case kEnter:
      if (g.ScreenState == kEntryScreen) ConfirmEntry(g);
      break;
    case kJa:
      g.QuitRequested = true;
      break;
    case kNein:
      CloseConfirm(g);
      break;
    default:
      break;
  }
}

void RightButtonAction(Game& g, int code) {
  if (code == kSound && g.Volume > kMinVolume) g.Volume -= kStep;
  if (code == kLicht && g.Brightness > kMinBrightness) g.Brightness -= kStep;
}

}  // namespace

void RunScreen(Game& g) {
  switch (g.ScreenState) {
    case kGameScreen:
      UpdateGameScreen(g);
      break;
    case kHelpScreen:
      HelpScreen(g);
      break;
    case kInfoScreen:
      InfoScreen(g);
      break;
    case kEntryScreen:
      HighscoreEntryScreen(g);
      break;
    default:
      break;
  }
}

void ButtonAction(Game& g, int code) {
  if (g.LeftDown) LeftButtonAction(g, code);
  if (g.RightDown) RightButtonAction(g, code);
}

}  // namespace mx
