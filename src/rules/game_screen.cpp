#include "rules/game_screen.h"

#include "display/floor.h"
#include "display/sound_cues.h"
#include "display/text_layer.h"
#include "rules/carrying.h"
#include "rules/floating_texts.h"
#include "rules/game_panel.h"
#include "rules/groups.h"
#include "rules/sliding.h"
#include "rules/storage.h"

namespace mx {

namespace {

constexpr int kHighscoreEntry = 4;

void PlaySteps(Game& g) {
  StepCountdown(g);
  StepShrink(g);
  StepSlide(g);
  StepGroups(g);
  StepDrop(g);
  StepStorageRows(g);
}

// A score above the fifth place goes to the entry screen from the next frame on.
void GameOverStep(Game& g) {
  if (!g.ConfirmOpen) PutText(g, 130, 260, 3, 0, "GAME OVER");
  if (g.Scores.WinnerPoints[g.GameType][kPlaces] < g.Points) {
    g.ScreenState = kHighscoreEntry;
    TriggerSoundCue(g, 13, 400);
    g.EntryName = "";
    g.EntryNameLength = 0;
  }
}

}  // namespace

void UpdateGameScreen(Game& g) {
  const BoardCounts counts = CountBoard(g);
  AddLight(g, 120, 120, 3.0);
  AddLight(g, 580, 120, 3.0);
  AddLight(g, 120, 480, 3.0);
  AddLight(g, 580, 480, 3.0);
  DrawStorage(g);
  DrawStatistics(g, counts);
  DrawSecuredPlace(g);
  DrawPoints(g);
  if (g.GameRunning) {
    PutText(g, 650, 350, 6, 0, g.GameOver ? "SPIEL BEENDET" : "SPIEL L\xC4UFT");
    if (g.GameOver) {
      GameOverStep(g);
    } else {
      PlaySteps(g);
    }
  } else {
    PutText(g, 650, 350, 6, 0, "SPIEL FERTIG");
    PutText(g, 650, 360, 6, 0,
            "START DR\xDC"
            "CKEN");
  }
  StepFloatingTexts(g);
}

}  // namespace mx
