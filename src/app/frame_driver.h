// The one place that sequences a tick. The window loop, the headless runner, the benchmarks and
// the tests all run the game through it, so every one of them sees the same frame order:
//
//   every tick      the picture black where none is painted (before tick 10, or with pictures
//                   left out)
//   tick 10         the loading tick: timer off, start-up, READ THE WINNERS FILE, first board,
//                   pictures, timer on
//   ticks from 10   the game frame:
//                     begin the frame (empty the frame output, reset the spawn cursor)
//                     the current screen's routine
//                     keys typed on the entry screen (as it was when the frame began): letters,
//                       NEU; ENTER -> WRITE THE WINNERS FILE, A NEW BOARD
//                     button labels and menu -> A NEW BOARD when another game type was chosen
//                     winners table, exit question, title
//                     the carried stack (game screen only)
//                     the object walk; a pressed button's action -> WRITE THE WINNERS FILE (ENTER),
//                       A NEW BOARD (START, ENTER), START THE GAME (START), then the walk goes on
//                     the click is used up
//                     screen shake
//                     floor light, then the picture (unless the settings leave them out):
//                       the floor, objects, veil, text (Painter: only where they differ from
//                       the last frame's)
//                     sound cues
//                     timer off for good once the game has been told to quit
//   every tick      present the picture with what changed in it, FrameCount + 1
//
// Problems with the winners file go to the message sink as one line each; the game goes on.
#pragma once

#include <memory>
#include <string>

#include "app/messages.h"
#include "app/run_settings.h"
#include "core/assets.h"
#include "core/frame_out.h"
#include "core/object_step.h"
#include "core/world.h"
#include "files/score_store.h"
#include "platform/platform.h"
#include "render/painter.h"
#include "screens/effects.h"

namespace mx {

struct TickResult {
  bool ok = true;
  std::string error;  // set when loading the pictures failed
};

// The values of one run, each with its own lifetime, kept together by whoever runs the game.
struct GameRun {
  World world;
  FrameOut frame;
  Assets assets;
  RunSettings settings;
};

class FrameDriver final {
 public:
  FrameDriver(World& world, FrameOut& frame, Assets& assets, const RunSettings& settings,
              ScoreStore& scores, MessageSink& messages);
  FrameDriver(GameRun& run, ScoreStore& scores, MessageSink& messages)
      : FrameDriver(run.world, run.frame, run.assets, run.settings, scores, messages) {}

  TickResult Tick(Platform& platform);

  // A button's action with its effects, as the object walk runs it for a pressed button.
  void PressButton(int code);

  // Carries out what a button or the menu asked for. The frame does this itself; a test or tool
  // that runs one step alone calls it after that step.
  void CarryOut(const Effects& effects);

  // The two named effects on the winners file: read at start-up, written on ENTER.
  void ReadWinners();
  void WriteWinners();

 private:
  TickResult LoadingTick(Platform& platform);
  void GameFrame(Platform& platform);

  World& world_;
  FrameOut& frame_;
  Assets& assets_;
  Painter painter_;
  const RunSettings& settings_;
  ScoreStore& scores_;
  MessageSink& messages_;
};

// One-time start-up of the loading tick, up to reading the winners file.
void StartUp(World& g, uint64_t seed, const StartValues& start = {});

// Empties what the previous frame produced.
void BeginFrame(World& g, FrameOut& out);

}  // namespace mx
