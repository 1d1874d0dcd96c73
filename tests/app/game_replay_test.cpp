// A whole seeded game, replayed from an input script through the real tick: START, a taken row
// dropped into a column, its slide and explosion, the storage filling up, GAME OVER, a second
// game ended with ENDE.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "driven_game.h"

namespace mx {
namespace {

// Seed 270 fills the first row with three stones of colour 5, the colour of the bottom fields of
// column x 451 in game type 3 (498, 474, 450; its top field lies at 426).
constexpr const char* kScript = R"(seed 270
15 move 51 200
20 down left
21 up left
152 move 150 132
153 down left
154 up left
154 move 451 426
155 down left
156 up left
156 move 700 500
1925 move 51 200
1930 down left
1931 up left
1935 move 54 546
1940 down left
1941 up left
)";

// START is pressed in tick 20, so game frame n runs in tick 20 + n. The rows fill at game frames
// 131 (row 1), 261 (2), 391 (3), then the taken row 1 at 520, and rows 4..14 at 648, 776, 903,
// 1030, 1156, 1281, 1406, 1530, 1653, 1776 and 1898: each row fills start value + 1 frames after
// it was chosen, the start value shrinking at 101, 302, 503, ...
constexpr int kFirstRefill = 151;
constexpr int kTake = 153;
constexpr int kDrop = 155;
constexpr int kExplosion = 157;
constexpr int kStorageFull = 1918;
constexpr int kSecondStart = 1930;
constexpr int kEnde = 1940;
constexpr int kLastTick = 1950;

struct Tick {
  std::vector<TextPut> texts;
  std::vector<SoundPlayed> sounds;
  int points, kills, placed, screen;
  bool running, over;
};

class GameReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ticks_ = new std::vector<Tick>(Replay()); }
  static void TearDownTestSuite() { delete ticks_; }

  static std::vector<Tick> Replay(std::unique_ptr<testing::DrivenGame>* kept = nullptr) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(ParseInputScript(kScript, "replay.txt", script, error)) << error;
    auto game = std::make_unique<testing::DrivenGame>(
        testing::DrivenGame::FromStart{script.seed.value_or(0)});
    World* g = game->g;
    FrameOut& out = game->out;
    std::vector<Tick> ticks;
    size_t next = 0;
    for (int t = 0; t <= kLastTick; ++t) {
      while (next < script.events.size() && script.events[next].tick == t) {
        DeliverInputEvent(*g, script.events[next++]);
      }
      EXPECT_TRUE(game->Tick().ok);
      // Place 5 holds exactly the points of the first game, so it ends without an entry.
      if (t == 10) g->Scores.WinnerPoints[3] = {0, 100, 90, 80, 70, 21};
      ticks.push_back({out.TextsPut, out.SoundsPlayed, g->Points, g->Kills, g->StonesPlaced,
                       g->ScreenState, g->GameRunning, g->GameOver});
    }
    if (kept != nullptr) *kept = std::move(game);
    return ticks;
  }

  static const Tick& At(int t) { return (*ticks_)[t]; }

  static int Count(int t, const std::string& text) {
    const auto& texts = At(t).texts;
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const TextPut& p) { return p.text == text; }));
  }

  static bool Played(int t, int cue) {
    const auto& s = At(t).sounds;
    return std::any_of(s.begin(), s.end(), [&](const SoundPlayed& p) { return p.cue == cue; });
  }

  static std::vector<Tick>* ticks_;
};

std::vector<Tick>* GameReplay::ticks_ = nullptr;

TEST_F(GameReplay, StartRefillTakeAndDrop) {
  EXPECT_EQ(Count(20, "SPIEL FERTIG"), 1);
  EXPECT_TRUE(At(20).running);
  EXPECT_EQ(Count(21, "SPIEL L\xC4UFT"), 1);
  EXPECT_FALSE(Played(kFirstRefill - 1, 18));
  EXPECT_TRUE(Played(kFirstRefill, 18));
  // The numbers are drawn before the take: row 1 full at 0, row 2 counting, 3..14 waiting.
  EXPECT_EQ(Count(kTake, "0"), 1);
  EXPECT_EQ(Count(kTake, "128"), 1);
  EXPECT_EQ(Count(kTake, "129"), 12);
  EXPECT_EQ(Count(kTake + 1, "129"), 13) << "the taken row waits at the start value";
  EXPECT_EQ(Count(kTake + 1, "0"), 0);
  EXPECT_EQ(At(kDrop - 1).points, 0);
  EXPECT_EQ(At(kDrop).points, 3);
  EXPECT_EQ(At(kDrop).placed, 3);
  // The panel is drawn before the play steps, so the drop shows one frame later.
  EXPECT_EQ(Count(kDrop, "EINGEL.:0"), 1);
  EXPECT_EQ(Count(kDrop + 1, "EINGEL.:3"), 1);
  EXPECT_EQ(Count(kDrop + 1, "      3"), 1);
  EXPECT_EQ(Count(kDrop + 1, "STEINE :3"), 1);
}

TEST_F(GameReplay, SlideThenDoubledExplosion) {
  EXPECT_TRUE(Played(kExplosion - 1, 2)) << "the three slide one field";
  EXPECT_FALSE(Played(kExplosion, 2));
  EXPECT_FALSE(Played(kExplosion - 1, 4));
  EXPECT_TRUE(Played(kExplosion, 4));
  EXPECT_EQ(At(kExplosion).points, 3 + 3 * 2 * 3);
  EXPECT_EQ(At(kExplosion).kills, 1);
  std::vector<int> ys;
  for (const TextPut& t : At(kExplosion).texts) {
    if (t.text != "2 X 3") continue;
    EXPECT_EQ(t.x, 451 - 30);
    EXPECT_EQ(t.kind, 7);
    ys.push_back(t.y);
  }
  EXPECT_EQ(ys, (std::vector<int>{498 - 4, 474 - 4, 450 - 4}));
  EXPECT_EQ(Count(kExplosion + 1, "EXPLOD.:3"), 1);
  EXPECT_EQ(Count(kExplosion + 1, "KILLS  :1"), 1);
  EXPECT_EQ(Count(kExplosion + 1, "STEINE :0"), 1);
  // The points line; place 5 of the winners table shows the same 21 at (700, 515).
  const auto& texts = At(kExplosion + 1).texts;
  auto points_line = std::find_if(texts.begin(), texts.end(),
                                  [](const TextPut& p) { return p.x == 700 && p.y == 320; });
  ASSERT_NE(points_line, texts.end());
  EXPECT_EQ(points_line->text, "     21");
}

TEST_F(GameReplay, FullStorageEndsTheGameWithoutAnEntry) {
  EXPECT_FALSE(At(kStorageFull - 1).over);
  EXPECT_TRUE(At(kStorageFull).over);
  EXPECT_TRUE(Played(kStorageFull, 18));
  EXPECT_TRUE(Played(kStorageFull, 17));
  EXPECT_EQ(Count(kStorageFull, "LAGER VOLL !"), 1);
  EXPECT_EQ(Count(kStorageFull, "SPIEL L\xC4UFT"), 1) << "the state line comes first";
  EXPECT_EQ(Count(kStorageFull, "GAME OVER"), 0);
  for (int t = kStorageFull + 1; t < kSecondStart; ++t) {
    EXPECT_EQ(Count(t, "GAME OVER"), 1) << "tick " << t;
    EXPECT_EQ(Count(t, "SPIEL BEENDET"), 1) << "tick " << t;
    EXPECT_EQ(At(t).screen, 1) << "21 points do not beat place 5";
    EXPECT_FALSE(Played(t, 13));
    EXPECT_EQ(At(t).points, 21);
  }
  EXPECT_EQ(Count(kStorageFull + 1, "PLATZ 5"), 0);
}

TEST_F(GameReplay, SecondGameEndedWithEnde) {
  EXPECT_EQ(At(kSecondStart).points, 0);
  EXPECT_FALSE(At(kSecondStart).over);
  EXPECT_EQ(Count(kSecondStart + 1, "SPIEL L\xC4UFT"), 1);
  EXPECT_FALSE(At(kEnde - 1).over);
  EXPECT_TRUE(At(kEnde).over);
  EXPECT_FALSE(Played(kEnde, 17));
  EXPECT_FALSE(Played(kEnde + 1, 17));
  EXPECT_EQ(Count(kEnde + 1, "GAME OVER"), 1);
  EXPECT_EQ(Count(kEnde + 1, "LAGER VOLL !"), 1) << "only the first game's, still rising";
}

TEST_F(GameReplay, SameSeedAndInputReplayTheSameGame) {
  std::unique_ptr<testing::DrivenGame> first, second;
  const std::vector<Tick> a = Replay(&first);
  const std::vector<Tick> b = Replay(&second);
  ASSERT_EQ(a.size(), b.size());
  for (size_t t = 0; t < a.size(); ++t) {
    ASSERT_EQ(a[t].points, b[t].points) << "tick " << t;
    ASSERT_EQ(a[t].texts.size(), b[t].texts.size()) << "tick " << t;
  }
  EXPECT_EQ(first->g->Random.state(), second->g->Random.state());
  EXPECT_EQ(first->g->Objects.InUse, second->g->Objects.InUse);
  EXPECT_EQ(first->g->Objects.Variant, second->g->Objects.Variant);
  EXPECT_EQ(first->g->Objects.PosY, second->g->Objects.PosY);
}

}  // namespace
}  // namespace mx
