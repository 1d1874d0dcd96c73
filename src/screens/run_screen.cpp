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
void ShowScreen(World& g, int state) {
  if (g.ScreenState == kEntryScreen) return;
  g.ScreenState = state;
  CloseConfirm(g);
}

void AskBeforeExit(World& g) {
  if (g.ScreenState == kEntryScreen) return;
  if (!g.ConfirmOpen) OpenConfirm(g);
  g.ConfirmOpen = true;
  g.ScreenState = kGameScreen;
}

Effects LeftButtonAction(World& g, int code) {
  Effects effects;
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
      effects.rebuild_board = true;
      effects.start_game = true;
      break;
    case kNeu:
      if (g.ScreenState == kEntryScreen) ClearEntryName(g);
      break;
    case kEnter:
      if (g.ScreenState == kEntryScreen) effects = ConfirmEntry(g);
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
  return effects;
}

void RightButtonAction(World& g, int code) {
  if (code == kSound && g.Volume > kMinVolume) g.Volume -= kStep;
  if (code == kLicht && g.Brightness > kMinBrightness) g.Brightness -= kStep;
}

}  // namespace

void RunScreen(World& g, FrameOut& out) {
  switch (g.ScreenState) {
    case kGameScreen:
      UpdateGameScreen(g, out);
      break;
    case kHelpScreen:
      HelpScreen(g, out);
      break;
    case kInfoScreen:
      InfoScreen(g, out);
      break;
    case kEntryScreen:
      HighscoreEntryScreen(g, out);
      break;
    default:
      break;
  }
}

Effects ButtonAction(World& g, int code) {
  Effects effects;
  if (g.LeftDown) effects = LeftButtonAction(g, code);
  if (g.RightDown) RightButtonAction(g, code);
  return effects;
}

void StartGame(World& g) {
  g.ScreenState = kGameScreen;
  g.GameRunning = true;
}

}  // namespace mx
