// The computer player through the game binary: --autoplay plays the seeded game headless.
#include <string>

#include "app/headless_fixture.h"

namespace {

using namespace mx_test;
using nlohmann::json;

class Autoplay : public HeadlessRun {
 protected:
  // A run in a fresh game directory, since a finished game writes the winners file the next run
  // would read.
  std::string Dump(const std::vector<std::string>& more, int frames) {
    fs::remove(game / "vodid.dat");
    std::vector<std::string> args = {"--dump", "d.json"};
    args.insert(args.end(), more.begin(), more.end());
    const RunResult run = RunHeadless(frames, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "miralux3: DEMO: the winners of this run stay in memory; the winners file "
              "is left as it is\n");
    return Read("d.json");
  }
};

TEST_F(Autoplay, SameSeedGivesTheSameGame) {
  for (const char* strategy : {"greedy", "lookahead"}) {
    SCOPED_TRACE(strategy);
    const std::string first = Dump({"--seed", "7", "--autoplay", strategy}, 2500);
    EXPECT_EQ(Dump({"--seed", "7", "--autoplay", strategy}, 2500), first);
    EXPECT_NE(Dump({"--seed", "8", "--autoplay", strategy}, 2500), first);
    const json state = json::parse(first);
    EXPECT_TRUE(state["GameRunning"]) << "START was pressed";
    EXPECT_GT(state["Points"].get<int>(), 0) << "rows were taken and dropped";
  }
}

// Left to itself the storage outruns the player after about 20000 ticks; its name then goes
// into the winners table through the entry screen, and stays there: a demo writes no file.
TEST_F(Autoplay, ReachesTheWinnersTableWithItsName) {
  const json state = json::parse(Dump({"--seed", "1", "--autoplay"}, 20300));
  EXPECT_FALSE(fs::exists(game / "vodid.dat")) << "the demo created the player's winners file";
  bool named = false;
  for (const json& type : state["ScoreTable"])
    for (const json& place : type) named = named || place["WinnerName"] == "COMPUTE";
  EXPECT_TRUE(named) << state["ScoreTable"].dump();
}

TEST_F(Autoplay, UnknownStrategyIsRefusedNamingTheKnownOnes) {
  const RunResult run = RunHeadless(5, {"--autoplay", "clever"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("greedy or lookahead"), std::string::npos) << run.err;
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
}

// A recording cut by a kill replays up to its last whole line, saying so in one line.
TEST_F(Autoplay, CutRecordingReplaysWithOneNote) {
  Write("whole.txt", "seed 4\n20 move 51 200\n21 down left\n22 up left\n22 click\n");
  Write("cut.txt", "seed 4\n20 move 51 200\n21 down left\n22 up left\n22 click\n23 mo");
  RunResult run = RunHeadless(40, {"--input", "whole.txt", "--dump", "whole.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  run = RunHeadless(40, {"--input", "cut.txt", "--dump", "cut.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
  EXPECT_NE(run.err.find("cut.txt:6: "), std::string::npos) << run.err;
  EXPECT_EQ(Read("cut.json"), Read("whole.json"));
  EXPECT_TRUE(ReadJson("cut.json")["GameRunning"]) << "the START click was replayed";
}

}  // namespace
