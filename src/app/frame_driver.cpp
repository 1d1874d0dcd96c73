/*
 * Runs the game one tick at a time. Tick loads once, when FrameCount reaches kLoadingTick, runs
 * GameFrame from that tick on, then presents the picture and counts. The steps of a frame work on
 * the same World and FrameOut, so their order is part of the behaviour. Typed keys, the menu and
 * pressed buttons hand back Effects, and CarryOut is where these become a saved winners file, a
 * new board or a started game.
 */
#include "app/frame_driver.h"

#include "core/floor.h"
#include "core/object_table.h"
#include "core/sound_cues.h"
#include "core/text_layer.h"
#include "rules/build_board.h"
#include "rules/carrying.h"
#include "screens/exit_confirm.h"
#include "screens/highscore_entry.h"
#include "screens/run_screen.h"
#include "screens/side_panel.h"

namespace mx {

void StartUp(World& g, uint64_t seed, const StartValues& start) {
  g.SoundOn = start.SoundOn;
  g.Volume = start.Volume;
  g.Brightness = start.Brightness;
  g.QuitRequested = false;
  g.MouseX = 400;
  g.MouseY = 300;
  g.Random.Seed(seed);
  ResetAllSlots(g);
  g.BoardEnd = 0;
  for (int k = 1; k <= kFloatingTexts; ++k) g.FloatingTexts[k].Timer = 0;
  g.ConfirmOpen = false;
  g.GameType = start.GameType;
}

void BeginFrame(World& g, FrameOut& out) {
  g.SpawnCursor = kSlotCount;
  ClearTextLayer(out);
  out.LightCount = 0;
}

FrameDriver::FrameDriver(World& world, FrameOut& frame, Assets& assets, const RunSettings& settings,
                         ScoreStore& scores, MessageSink& messages)
    : world_(world),
      frame_(frame),
      assets_(assets),
      settings_(settings),
      scores_(scores),
      messages_(messages) {}

TickResult FrameDriver::Tick(Platform& platform) {
  const bool paints = world_.FrameCount >= kLoadingTick && settings_.DrawPictures;
  if (!paints) painter_.PaintBlack();
  if (world_.FrameCount == kLoadingTick) {
    TickResult loaded = LoadingTick(platform);
    // A failed load leaves before Present and the count, so FrameCount stays at kLoadingTick and a
    // further Tick would load again.
    if (!loaded.ok) return loaded;
  }
  if (world_.FrameCount >= kLoadingTick) GameFrame(platform);
  platform.Present(painter_.picture(), painter_.changed());
  ++world_.FrameCount;
  return {};
}

TickResult FrameDriver::LoadingTick(Platform& platform) {
  platform.SetTimerEnabled(false);
  world_.ScreenWidth = painter_.picture().width();
  world_.ScreenHeight = painter_.picture().height();
  StartUp(world_, settings_.Seed, settings_.Start);
  ReadWinners();
  // Comes after StartUp, so the board is built on reset slots with the seed and the game type in
  // place.
  BuildBoard(world_);
  TickResult result;
  painter_.Forget();
  // On failure the timer stays off, since it is turned on again only below.
  if (!LoadAssets(assets_, settings_.ResourceDir, result.error)) {
    result.ok = false;
    return result;
  }
  platform.SetTimerEnabled(true);
  return result;
}

void FrameDriver::GameFrame(Platform& platform) {
  World& g = world_;
  FrameOut& out = frame_;
  BeginFrame(g, out);
  if (g.EscapePressed) {
    EscapeKey(g);
    g.EscapePressed = false;
  }
  const bool on_entry_screen = g.ScreenState == kEntryScreen;
  RunScreen(g, out);
  // Typed keys act once the entry screen has placed the result, as its letters' clicks do.
  if (on_entry_screen) {
    for (const char key : g.TypedKeys) CarryOut(TypeOnEntryScreen(g, key));
  }
  // Cleared whatever the screen, so keys typed elsewhere do not wait for the entry screen.
  g.TypedKeys.clear();
  CarryOut(DrawLabelsAndMenu(g, out));
  DrawWinnersAndTitle(g, out);
  if (g.ScreenState == kGameScreen) UpdateCarriedStones(g);
  // The walk stops at each pressed button: its action and effects happen at that very point.
  ObjectWalk walk;
  while (const int code = walk.Next(g, out)) PressButton(code);
  // Cleared after the walk, so a click that nothing used in this frame is not carried into the
  // next.
  g.Clicked = false;
  StepScreenShake(g);
  if (settings_.DrawPictures) {
    LightFloor(g, out);
    painter_.Paint(g, out, assets_);
  }
  PlaySoundCues(g, out, platform);
  if (g.QuitRequested) platform.SetTimerEnabled(false);
}

void FrameDriver::PressButton(int code) {
  CarryOut(ButtonAction(world_, code));
}

void FrameDriver::CarryOut(const Effects& effects) {
  // One request can carry several effects: the winners are saved before the board changes, and the
  // new board stands before the game starts on it.
  if (effects.save_scores) WriteWinners();
  if (effects.rebuild_board) BuildBoardClosingConfirm(world_);
  if (effects.start_game) StartGame(world_);
}

void FrameDriver::ReadWinners() {
  const std::string problem = scores_.Load(world_.Scores);
  if (!problem.empty()) messages_.Tell(scores_.Name() + ": " + problem);
}

void FrameDriver::WriteWinners() {
  const std::string problem = scores_.Save(world_.Scores);
  if (!problem.empty()) {
    messages_.Tell(scores_.Name() + ": " + problem + "; the winners stay in memory only");
  } else if (const std::string note = scores_.Note(); !note.empty()) {
    messages_.Tell(scores_.Name() + ": " + note);
  }
}

}  // namespace mx
