/*
 * Picks the routine for the current ScreenState each frame and turns button codes, the Esc key and
 * a started game into changes of the World. What the caller must do itself, such as saving or
 * building a board, is handed back as Effects. The entry screen is guarded: neither the screen
 * buttons nor EXIT leave it.
 */
#include "screens/run_screen.h"

#include "rules/console.h"
#include "rules/game_screen.h"
#include "screens/help_info.h"
#include "screens/highscore_entry.h"

namespace mx {

namespace {

// SPIEL, HILFE and INFO: a text screen or the game, never away from the entry screen.
void ShowScreen(World& g, int state) {
  if (g.ScreenState == kEntryScreen) return;
  g.ScreenState = state;
  CloseConfirm(g);
}

void AskBeforeExit(World& g) {
  if (g.ScreenState == kEntryScreen) return;
  // The button acts in each frame it is held, so the dialog is opened only once.
  if (!g.ConfirmOpen) OpenConfirm(g);
  g.ConfirmOpen = true;
  // Asked from help or info, the question moves the player back to the game screen.
  g.ScreenState = kGameScreen;
}

Effects LeftButtonAction(World& g, int code) {
  Effects effects;
  switch (code) {
    case kExitButton:
      AskBeforeExit(g);
      break;
    case kEndeButton:
      if (g.GameRunning) g.GameOver = true;
      break;
    case kSpielButton:
      ShowScreen(g, kGameScreen);
      break;
    case kHilfeButton:
      ShowScreen(g, kHelpScreen);
      break;
    case kInfoButton:
      ShowScreen(g, kInfoScreen);
      break;
    case kSoundButton:
      // Tested before the step: 49900 goes to 50000 and then stays, as long as the value is a
      // multiple of 100.
      if (g.Volume < kMaxVolume) g.Volume += kStep;
      break;
    case kLichtButton:
      if (g.Brightness < kMaxBrightness) g.Brightness += kStep;
      break;
    case kStartButton:
      effects.rebuild_board = true;
      effects.start_game = true;
      break;
    case kNeuButton:
      if (g.ScreenState == kEntryScreen) ClearEntryName(g);
      break;
    case kEnterButton:
      if (g.ScreenState == kEntryScreen) effects = ConfirmEntry(g);
      break;
    case kJaButton:
      g.QuitRequested = true;
      break;
    case kNeinButton:
      CloseConfirm(g);
      break;
    default:
      break;
  }
  return effects;
}

void RightButtonAction(World& g, int code) {
  if (code == kSoundButton && g.Volume > kMinVolume) g.Volume -= kStep;
  if (code == kLichtButton && g.Brightness > kMinBrightness) g.Brightness -= kStep;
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

// LeftDown and RightDown can both act in one frame: on SOUND at 20000 the left adds 100 and the
// right takes it off again.
Effects ButtonAction(World& g, int code) {
  Effects effects;
  if (g.LeftDown) effects = LeftButtonAction(g, code);
  if (g.RightDown) RightButtonAction(g, code);
  return effects;
}

void EscapeKey(World& g) {
  if (g.ConfirmOpen) {
    CloseConfirm(g);  // NEIN
  } else {
    AskBeforeExit(g);  // EXIT
  }
}

void StartGame(World& g) {
  g.ScreenState = kGameScreen;
  g.GameRunning = true;
}

}  // namespace mx
