/*
 * Runs one frame of the game screen: it counts and draws the panel first, then takes the play
 * steps, the end of the game or the ready message, and finally the floating texts. The panel
 * therefore shows the values from before this frame's steps.
 */
#include "rules/game_screen.h"

#include "core/floor.h"
#include "core/screen_states.h"
#include "core/sound_cues.h"
#include "core/text_layer.h"
#include "rules/carrying.h"
#include "rules/floating_texts.h"
#include "rules/game_panel.h"
#include "rules/groups.h"
#include "rules/sliding.h"
#include "rules/storage.h"

namespace mx {

namespace {

void PlaySteps(World& g, FrameOut& out) {
  // StepSlide clears and sets the resting colours that StepGroups reads, so it must come first.
  // StepDrop follows both, so a dropped stone first slides or joins a group in the next frame.
  StepCountdown(g, out);
  StepShrink(g, out);
  StepSlide(g, out);
  StepGroups(g, out);
  StepDrop(g, out);
  StepStorageRows(g);
}

// A score above the fifth place goes to the entry screen from the next frame on.
void GameOverStep(World& g, FrameOut& out) {
  if (!g.ConfirmOpen) PutText(out, 130, 260, kLargeChrome, 0, Text(g.Lang, kGameOver));
  if (g.Scores.WinnerPoints[g.GameType][kPlaces] < g.Points) {
    g.ScreenState = kEntryScreen;
    TriggerSoundCue(g, out, kCueFanfare, 400);
    g.EntryName = "";
  }
}

}  // namespace

void UpdateGameScreen(World& g, FrameOut& out) {
  const BoardCounts counts = CountBoard(g);
  AddBoardCornerLights(g, out);
  DrawStorage(g, out);
  DrawStatistics(g, out, counts);
  DrawSecuredPlace(g, out);
  DrawPoints(g, out);
  if (g.GameRunning) {
    PutText(out, 650, 350, kSmallDarkGreen, 0,
            Text(g.Lang, g.GameOver ? kGameEnded : kGameRunning));
    if (g.GameOver) {
      GameOverStep(g, out);
    } else {
      PlaySteps(g, out);
    }
  } else {
    PutText(out, 650, 350, kSmallDarkGreen, 0, Text(g.Lang, kGameReady));
    PutText(out, 650, 360, kSmallDarkGreen, 0, Text(g.Lang, kPressStart));
  }
  // Coming last, this draws a text in the same frame that added it, and it also lets texts finish
  // after the game has ended.
  StepFloatingTexts(g, out);
}

}  // namespace mx
