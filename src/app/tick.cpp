/*
 * Runs one tick: the back buffer is blackened, loading happens when FrameCount stands at 10, a
 * game frame follows from 10 on, and the picture is flipped. Lower counts therefore show plain
 * black, and the loading tick goes straight on to a game frame.
 */
#include "app/tick.h"

#include "display/assets.h"
#include "display/floor.h"
#include "display/object_step.h"
#include "display/object_table.h"
#include "display/renderer.h"
#include "display/sound_cues.h"
#include "display/text_layer.h"
#include "rules/build_board.h"
#include "rules/carrying.h"
#include "screens/run_screen.h"
#include "screens/score_file.h"
#include "screens/side_panel.h"

namespace mx {

void StartUp(Game& g) {
  g.SoundOn = true;
  g.Volume = 35000;
  g.Brightness = 25000;
  g.QuitRequested = false;
  g.MouseX = 400;
  g.MouseY = 300;
  g.Random.Seed(g.Seed);
  ResetAllSlots(g);
  g.BoardEnd = 0;
  for (int k = 1; k <= kFloatingTexts; ++k) g.FloatingTexts[k].Timer = 0;
  g.ConfirmOpen = false;
  g.GameType = 3;
  ReadScoreFile(g);
}

namespace {

void SetTimer(Game& g, Platform& platform, bool on) {
  g.TimerEnabled = on;
  platform.SetTimerEnabled(on);
}

// The loading tick: start-up, the first board, the pictures.
TickResult LoadingTick(Game& g, Platform& platform) {
  SetTimer(g, platform, false);
  g.ScreenWidth = platform.BackBuffer().width();
  g.ScreenHeight = platform.BackBuffer().height();
  StartUp(g);
  BuildBoard(g);
  TickResult result;
  if (!LoadAssets(g.Pictures, g.ResourceDir, result.error)) {
    result.ok = false;
    return result;
  }
  SetTimer(g, platform, true);
  return result;
}

void GameFrame(Game& g, Platform& platform) {
  g.SpawnCursor = kSlotCount;
  ClearTextLayer(g);
  g.LightCount = 0;

  RunScreen(g);
  DrawSidePanel(g);
  if (g.ScreenState == 1) UpdateCarriedStones(g);
  StepObjects(g, ButtonAction);
  // Cleared once the screen and the objects have had their turn, so a click does not carry over
  // into the next frame.
  g.Clicked = false;
  StepScreenShake(g);
  RenderFrame(g, platform.BackBuffer());
  PlaySoundCues(g, platform);
  // The timer stops only after this frame has been drawn and its sounds handled.
  if (g.QuitRequested) SetTimer(g, platform, false);
}

}  // namespace

TickResult RunTick(Game& g, Platform& platform) {
  platform.BackBuffer().Fill(kBlack565);
  if (g.FrameCount == 10) {
    TickResult loaded = LoadingTick(g, platform);
    // Leaving here skips the flip and the count: FrameCount stays at 10 and the timer stays off.
    if (!loaded.ok) return loaded;
  }
  if (g.FrameCount > 9) GameFrame(g, platform);
  platform.Flip();
  ++g.FrameCount;
  return {};
}

}  // namespace mx
