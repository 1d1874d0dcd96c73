// A long seeded game played headless by the computer player through the real tick (drawing
// included), START again whenever a game ends: how many ticks a second the game runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/frame_driver.h"
#include "app/input_script.h"
#include "player/computer_player.h"

namespace mx {
namespace {

constexpr int kTicks = 18000;
constexpr uint64_t kSeed = 11;

// explosion_frames counts the ticks in which Kills rose, not the kills: a tick that adds 5 counts
// once.
struct PlayedGame {
  int games_ended = 0;
  int stones_placed = 0;
  int explosion_frames = 0;
};

// The player's events go in before each tick, so that tick acts on them. Counters are compared
// across the tick and only rises are added: when StonesPlaced falls from 40 to 0, nothing is
// subtracted. A game counts as ended on the tick GameOver turns true, not on those where it stays
// true.
PlayedGame PlayTicks(GameRun& run, FrameDriver& driver, Platform& platform) {
  World& g = run.world;
  PlayedGame played;
  bool was_over = false;
  for (int t = 0; t < kTicks; ++t) {
    for (const InputEvent& e : ComputerPlayerEvents(g)) DeliverInputEvent(g, e);
    const int placed = g.StonesPlaced, kills = g.Kills;
    if (!driver.Tick(platform).ok) break;
    played.stones_placed += g.StonesPlaced > placed ? g.StonesPlaced - placed : 0;
    played.explosion_frames += g.Kills > kills ? 1 : 0;
    if (g.GameOver && !was_over) ++played.games_ended;
    was_over = g.GameOver;
  }
  return played;
}

// Each iteration starts from a fresh run with the same seed, set up while the clock is paused. The
// settings are filled in before the driver is built on the run.
void BM_ComputerPlayedGame(benchmark::State& state) {
  PlayedGame played;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<GameRun>();
    run->settings.ResourceDir = MX_BUILD_DIR "/res";
    run->settings.Seed = kSeed;
    MemoryScoreStore scores;
    CollectedMessages messages;
    FrameDriver driver(*run, scores, messages);
    HeadlessPlatform platform;
    state.ResumeTiming();
    played = PlayTicks(*run, driver, platform);
    benchmark::DoNotOptimize(run->world.Points);
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(double(kTicks) * double(state.iterations()), benchmark::Counter::kIsRate);
  // The inverted rate is seconds per tick: 18000 ticks in 9 seconds give 0.0005, shown as 500u.
  state.counters["us_per_tick"] = benchmark::Counter(
      double(kTicks) * double(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["games_ended"] = played.games_ended;
  state.counters["stones_placed"] = played.stones_placed;
  state.counters["explosion_frames"] = played.explosion_frames;
}

BENCHMARK(BM_ComputerPlayedGame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace
}  // namespace mx
