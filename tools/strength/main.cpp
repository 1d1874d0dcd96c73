// How well the computer player's strategies play: seeded games per game type and strategy, each
// chosen in the menu, started, played to a full storage and entered, headless and in parallel.
// Prints the median and best points per game type and strategy, and the strategy's time per
// stack (its decisions from taking a row to dropping it) and its longest single call.
//
//   miralux3-strength [--games N] [--threads N] [--res DIR] [--strategies a,b]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/cp1252.h"
#include "app/played_game.h"
#include "player/computer_player.h"
#include "player/timed_strategy.h"
#include "rules/board_layouts.h"

namespace mx {
namespace {

using Clock = std::chrono::steady_clock;

// A game of the slowest storage lasts about 26000 ticks; a game still running long after that
// is stuck, and counts as unfinished.
constexpr int64_t kMaxTicks = 60000;

// One game to play: the first three fields are filled in before the workers start, and the last
// three by the worker that plays it. Finished jobs stay in place in the vector, so the tables can
// pick them out by strategy and game type.
struct Job {
  std::string strategy;
  int game_type = 0;
  uint64_t seed = 0;
  PlayedGame played;
  std::vector<double> per_stack_ms;
  double worst_call_ms = 0;
};

// Builds a run, store, platform and player of its own for the job, so games on different threads
// share only `res_dir`, which is read and not written.
void Play(Job& job, const std::string& res_dir) {
  auto run = std::make_unique<GameRun>();
  run->settings.ResourceDir = res_dir;
  run->settings.Seed = job.seed;
  run->settings.DrawPictures = false;
  MemoryScoreStore scores;
  CollectedMessages messages;
  HeadlessPlatform platform;
  FrameDriver driver(*run, scores, messages);
  auto timed = std::make_unique<TimedStrategy>(MakePlayStrategy(job.strategy));
  // The player takes ownership of the strategy on the next line, so this plain pointer is the way
  // back to the timings. It may be used only while `player` lives, which is why they are copied
  // into the job before returning.
  TimedStrategy* timing = timed.get();
  ComputerPlayer player(std::move(timed));
  player.ChooseGameType(job.game_type);
  job.played = PlayOneGame(driver, run->world, platform, player, kMaxTicks);
  job.per_stack_ms = timing->per_stack_ms();
  job.worst_call_ms = timing->worst_call_ms();
}

// Cuts the list at each comma and keeps empty parts. For "a,b" the first comma is at 1, giving
// "a"; the next search finds none and is clamped to the size 3, giving "b"; `from` is then 4 and
// the loop ends.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    parts.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  return parts;
}

// Reads the options, lays out every job, lets the workers play them all, and only then prints.
// Returns 2 for a bad option or strategy name, 1 when a game did not finish, 0 otherwise.
int Main(int argc, char** argv) {
  int games = 20;
  // hardware_concurrency may return 0 when the count is not known; at least one worker is needed
  // to play anything.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::string res_dir = "res";
  std::vector<std::string> strategies(PlayStrategyNames().begin(), PlayStrategyNames().end());
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--games") {
      games = std::atoi(value.c_str());
    } else if (option == "--threads") {
      threads = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
    } else if (option == "--res") {
      res_dir = value;
    } else if (option == "--strategies") {
      strategies = Split(value);
    } else {
      std::fprintf(stderr, "miralux3-strength: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  for (const std::string& s : strategies) {
    // Every name is tried before the first game, so a misspelt one ends the run at once and `Play`
    // can wrap the strategy without testing it.
    if (!MakePlayStrategy(s)) {
      std::fprintf(stderr, "miralux3-strength: no strategy called %s\n", s.c_str());
      return 2;
    }
  }

  std::vector<Job> jobs;
  for (const std::string& s : strategies) {
    for (int t = 1; t <= kGameTypes; ++t) {
      // Each strategy gets the same seeds 1..games in each game type, so their figures compare
      // like with like. The vector must be complete before the workers start, since growing it
      // would move the jobs they hold by reference.
      for (int k = 1; k <= games; ++k) jobs.push_back({s, t, static_cast<uint64_t>(k), {}, {}, 0});
    }
  }
  const auto start = Clock::now();
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < threads; ++w) {
    workers.emplace_back([&] {
      // The atomic `next++` gives each index to one worker, so no job needs a lock, and a worker
      // stuck with a long game does not hold up the rest. Each worker stops at its first index
      // past the end.
      for (size_t j = next++; j < jobs.size(); j = next++) Play(jobs[j], res_dir);
    });
  }
  // Joining makes all results visible to this thread; `jobs` must not be read before it.
  for (std::thread& w : workers) w.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  std::printf("%d seeded games (seeds 1..%d) per game type and strategy\n\n", games, games);
  std::printf("| game type |");
  for (const std::string& s : strategies)
    std::printf(" %s median | %s best |", s.c_str(), s.c_str());
  std::printf("\n|---|");
  for (size_t k = 0; k < strategies.size(); ++k) std::printf("---:|---:|");
  std::printf("\n");
  int unfinished = 0;
  for (int t = 1; t <= kGameTypes; ++t) {
    std::printf("| %s |", Cp1252ToUtf8(GameTypeName(t)).c_str());
    for (const std::string& s : strategies) {
      std::vector<double> points;
      for (const Job& j : jobs) {
        if (j.strategy != s || j.game_type != t) continue;
        // A game cut off at kMaxTicks still adds the points it had reached to the median and best;
        // it shows only in the unfinished count and the exit code.
        points.push_back(j.played.points);
        unfinished += j.played.finished ? 0 : 1;
      }
      std::printf(" %.0f | %.0f |", Median(points),
                  *std::max_element(points.begin(), points.end()));
    }
    std::printf("\n");
  }
  std::printf("\nstrategy time per stack (take and drop decisions), ms:\n");
  for (const std::string& s : strategies) {
    // Here the stacks of all game types are pooled per strategy, so long games weigh more than
    // short ones.
    std::vector<double> all;
    double worst_call = 0;
    for (const Job& j : jobs) {
      if (j.strategy != s) continue;
      all.insert(all.end(), j.per_stack_ms.begin(), j.per_stack_ms.end());
      worst_call = std::max(worst_call, j.worst_call_ms);
    }
    std::printf("  %-10s stacks %zu  median %.3f  99%% %.3f  worst %.3f  worst call %.3f\n",
                s.c_str(), all.size(), Median(all), Percentile(all, 0.99), Percentile(all, 1.0),
                worst_call);
  }
  std::printf("\n%zu games on %u threads in %.1f s; %d unfinished\n", jobs.size(), threads, seconds,
              unfinished);
  // One unfinished game is enough for exit code 1, though the tables have been printed in full by
  // then.
  return unfinished == 0 ? 0 : 1;
}

}  // namespace
}  // namespace mx

int main(int argc, char** argv) {
  return mx::Main(argc, argv);
}
