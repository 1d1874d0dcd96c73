/*
 * Runs RunHeadless on a fresh GameRun and checks how many ticks it plays, which seed reaches the
 * settings and how many trace lines it writes. The fixture supplies a trace path in a per-process
 * folder; a test sets its options, runs, then inspects the world through g.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/headless_runner.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

class Runner : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mx_runner_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    options.trace_path = (dir / "t.jsonl").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Counts the ticks by what reached the disk, as a check independent of FrameCount. It relies on
  // SetUp having set trace_path.
  int TraceLines() {
    std::ifstream in(*options.trace_path);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  fs::path dir;
  HeadlessOptions options;
  std::unique_ptr<GameRun> run = std::make_unique<GameRun>();
  // Must stay below run: members are initialised in declaration order, and this points into the
  // object run owns.
  World* const g = &run->world;
};

TEST_F(Runner, RunsTheGivenTicksWithTheGivenSeed) {
  options.frames = 4;
  options.seed = 123;
  ASSERT_EQ(RunHeadless(*run, options), 0);
  EXPECT_EQ(g->FrameCount, 4);
  EXPECT_EQ(run->settings.Seed, 123u);
  EXPECT_EQ(TraceLines(), 4);
}

TEST_F(Runner, ScriptSeedCountsWhenTheCommandLineHasNone) {
  options.frames = 1;
  options.input_path = (dir / "in.txt").string();
  std::ofstream(*options.input_path) << "seed 77\n0 move 1 2\n";
  ASSERT_EQ(RunHeadless(*run, options), 0);
  EXPECT_EQ(run->settings.Seed, 77u);
  EXPECT_EQ(g->MouseX, 1);
}

// The run ends after the tick that leaves QuitRequested set, as the program would.
TEST_F(Runner, StopsAfterATickThatQuits) {
  options.frames = 8;
  g->QuitRequested = true;
  ASSERT_EQ(RunHeadless(*run, options), 0);
  EXPECT_EQ(g->FrameCount, 1);
  EXPECT_EQ(TraceLines(), 1);
}

}  // namespace
}  // namespace mx
