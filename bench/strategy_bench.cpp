// The computer player's decision time: whole seeded games of one game type played headless
// (pictures not drawn) at the game's own pace, every strategy call timed. A decision is one
// stack's calls, from choosing its row to choosing its field; the longest single call is what
// one tick waits for. The benchmark's time is the decisions' time alone. The busiest decision of
// a game (most moves tried, then most frames simulated) is then timed on its own, again and
// again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/cp1252.h"
#include "app/played_game.h"
#include "player/computer_player.h"
#include "player/lookahead_strategy.h"
#include "player/timed_strategy.h"
#include "rules/board_layouts.h"

namespace mx {
namespace {

constexpr uint64_t kSeeds = 3;  // seeds 1..3 of each game type
constexpr int64_t kMaxTicks = 60000;

struct Timings {
  std::vector<double> per_stack_ms;
  double worst_call_ms = 0;
  double total_ms = 0;
  int64_t points = 0;
};

void PlayTimed(const std::string& strategy, int game_type, uint64_t seed, Timings& into) {
  auto run = std::make_unique<GameRun>();
  run->settings.ResourceDir = MX_BUILD_DIR "/res";
  run->settings.Seed = seed;
  run->settings.DrawPictures = false;
  MemoryScoreStore scores;
  CollectedMessages messages;
  HeadlessPlatform platform;
  FrameDriver driver(*run, scores, messages);
  auto timed = std::make_unique<TimedStrategy>(MakePlayStrategy(strategy));
  const TimedStrategy& timing = *timed;
  ComputerPlayer player(std::move(timed));
  player.ChooseGameType(game_type);
  into.points += PlayOneGame(driver, run->world, platform, player, kMaxTicks).points;
  into.per_stack_ms.insert(into.per_stack_ms.end(), timing.per_stack_ms().begin(),
                           timing.per_stack_ms().end());
  into.worst_call_ms = std::max(into.worst_call_ms, timing.worst_call_ms());
  into.total_ms += timing.total_ms();
}

void Decisions(benchmark::State& state, const std::string& strategy) {
  const int game_type = static_cast<int>(state.range(0));
  Timings all;
  for (auto _ : state) {
    Timings t;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) PlayTimed(strategy, game_type, seed, t);
    state.SetIterationTime(t.total_ms / 1000);
    all.per_stack_ms.insert(all.per_stack_ms.end(), t.per_stack_ms.begin(), t.per_stack_ms.end());
    all.worst_call_ms = std::max(all.worst_call_ms, t.worst_call_ms);
    all.points = t.points;
  }
  state.SetLabel(Cp1252ToUtf8(GameTypeName(game_type)));
  state.counters["decisions"] = static_cast<double>(all.per_stack_ms.size());
  state.counters["median_ms"] = Median(all.per_stack_ms);
  state.counters["p99_ms"] = Percentile(all.per_stack_ms, 0.99);
  state.counters["worst_ms"] = Percentile(all.per_stack_ms, 1.0);
  state.counters["worst_call_ms"] = all.worst_call_ms;
  state.counters["mean_points"] = static_cast<double>(all.points) / kSeeds;
}

void BM_LookaheadDecisions(benchmark::State& state) {
  Decisions(state, "lookahead");
}
void BM_GreedyDecisions(benchmark::State& state) {
  Decisions(state, "greedy");
}

// Notes the game as it was before the lookahead's busiest search of the game.
class BusiestSearch final : public PlayStrategy {
 public:
  int RowToTake(const World& g) override { return Keep(g, inner_.RowToTake(g)); }
  int FieldToDropOn(const World& g) override { return Keep(g, inner_.FieldToDropOn(g)); }
  const World* busiest() const { return busiest_.get(); }
  SearchWork work() const { return most_; }

 private:
  int Keep(const World& g, int choice) {
    const SearchWork& w = inner_.last_search();
    if (w.trials > most_.trials || (w.trials == most_.trials && w.frames > most_.frames)) {
      most_ = w;
      busiest_ = std::make_unique<World>(g);
    }
    return choice;
  }
  LookaheadStrategy inner_;
  std::unique_ptr<World> busiest_;
  SearchWork most_;
};

void BM_LookaheadBusiestDecision(benchmark::State& state) {
  const int game_type = static_cast<int>(state.range(0));
  auto run = std::make_unique<GameRun>();
  run->settings.ResourceDir = MX_BUILD_DIR "/res";
  run->settings.Seed = 1;
  run->settings.DrawPictures = false;
  MemoryScoreStore scores;
  CollectedMessages messages;
  HeadlessPlatform platform;
  FrameDriver driver(*run, scores, messages);
  auto noting = std::make_unique<BusiestSearch>();
  const BusiestSearch& seen = *noting;
  ComputerPlayer player(std::move(noting));
  player.ChooseGameType(game_type);
  PlayOneGame(driver, run->world, platform, player, kMaxTicks);
  if (seen.busiest() == nullptr) {
    state.SkipWithError("the game had no search");
    return;
  }
  const World& g = *seen.busiest();
  for (auto _ : state) {
    // A new player has no plan to keep, so it searches; making it is not timed.
    auto fresh = std::make_unique<LookaheadStrategy>();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(g.Carried[1] > 0 ? fresh->FieldToDropOn(g) : fresh->RowToTake(g));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(Cp1252ToUtf8(GameTypeName(game_type)));
  state.counters["trials"] = seen.work().trials;
  state.counters["frames"] = seen.work().frames;
}

BENCHMARK(BM_LookaheadBusiestDecision)
    ->DenseRange(1, kGameTypes)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LookaheadDecisions)
    ->DenseRange(1, kGameTypes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_GreedyDecisions)
    ->DenseRange(1, kGameTypes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace mx
