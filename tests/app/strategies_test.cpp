// The computer player's strategies through the whole loop: they read the game without writing
// it, make only events a mouse can make, finish a game on every game type with their name in the
// winners table, and the lookahead plays at least as well as the greedy player.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/played_game.h"
#include "app/state_dump.h"
#include "core/screen_states.h"
#include "driven_game.h"
#include "player/computer_player.h"
#include "screens/highscore_entry.h"

namespace mx {
namespace {

std::unique_ptr<testing::DrivenGame> QuietGame(uint64_t seed) {
  auto game = std::make_unique<testing::DrivenGame>(testing::DrivenGame::FromStart{seed});
  game->run->settings.DrawPictures = false;
  return game;
}

// What a mouse can hand over: the left button only, inside the screen, in this tick; a press
// only with the button up, a release only with it down, a move never dragging the button, a
// click only right after a press and its release.
std::string EventFault(const World& g, const std::vector<InputEvent>& events) {
  bool down = g.LeftDown;
  for (size_t k = 0; k < events.size(); ++k) {
    const InputEvent& e = events[k];
    if (e.tick != g.FrameCount) return "event for another tick";
    if (e.button != MouseButton::Left || e.ctrl) return "not a plain left button";
    if (e.x < 0 || e.x >= 800 || e.y < 0 || e.y >= 600) return "outside the screen";
    switch (e.kind) {
      case InputEvent::Kind::Down:
        if (down) return "pressed twice";
        down = true;
        break;
      case InputEvent::Kind::Up:
        if (!down) return "released twice";
        down = false;
        break;
      case InputEvent::Kind::Move:
        if (down) return "moved with the button held";
        break;
      case InputEvent::Kind::Click:
        if (k < 2 || events[k - 1].kind != InputEvent::Kind::Up ||
            events[k - 2].kind != InputEvent::Kind::Down) {
          return "click without its press and release";
        }
        break;
      case InputEvent::Kind::Escape:
      case InputEvent::Kind::Key:
        return "a key, not the mouse";
    }
  }
  return "";
}

struct Finished {
  bool entered = false;
  int32_t points = 0;
  int place = 0;
  std::string name;
};

// Plays one game of `game_type` with the storage shrinking every frame, so it fills within a
// few thousand ticks; checks every tick's events and, at some ticks, that the player wrote
// nothing.
Finished PlayHurried(const std::string& strategy, int game_type, uint64_t seed) {
  auto game = QuietGame(seed);
  World* g = game->g;
  auto player = MakeComputerPlayer(strategy);
  EXPECT_NE(player, nullptr);
  player->ChooseGameType(game_type);
  Finished result;
  bool started = false;
  for (int t = 0; t < 20000; ++t) {
    const bool look = t % 97 == 0;
    const std::string before = look ? DumpState(*g, game->out).dump() : "";
    const World& seen = *g;
    const std::vector<InputEvent> events = player->Events(seen);
    if (look) {
      EXPECT_EQ(DumpState(*g, game->out).dump(), before) << "tick " << t;
    }
    const std::string fault = EventFault(*g, events);
    EXPECT_EQ(fault, "") << strategy << " tick " << t;
    if (!fault.empty()) break;
    for (const InputEvent& e : events) DeliverInputEvent(*g, e);
    if (g->GameRunning) g->ShrinkTimer = 0;
    EXPECT_TRUE(game->Tick().ok);
    started = started || (g->GameRunning && !g->GameOver && g->GameType == game_type);
    if (g->ScreenState == kEntryScreen) {
      result.points = g->Points;
      result.place = g->EntryPlace;
    }
    if (started && result.place > 0 && !g->GameRunning) {
      result.entered = game->scores.saves > 0;
      result.name = g->Scores.WinnerName[game_type][result.place];
      EXPECT_EQ(g->Scores.WinnerPoints[game_type][result.place], result.points);
      break;
    }
  }
  return result;
}

TEST(Strategies, FinishEveryGameTypeWithTheirNameInTheWinnersTable) {
  // The name field holds seven letters; the player spells as much of its name as fits.
  const std::string name(kComputerName.substr(0, kMaxEntryName));
  for (std::string_view strategy : PlayStrategyNames()) {
    for (int type = 1; type <= kGameTypes; ++type) {
      const Finished f = PlayHurried(std::string(strategy), type, 100 + type);
      EXPECT_TRUE(f.entered) << strategy << " type " << type;
      EXPECT_EQ(f.place, 1) << strategy << " type " << type
                            << ": the first result of an empty table";
      EXPECT_GT(f.points, 0) << strategy << " type " << type;
      EXPECT_EQ(f.name, name) << strategy << " type " << type;
    }
  }
}

TEST(Strategies, FactoryKnowsTheirNamesOnly) {
  ASSERT_EQ(PlayStrategyNames().size(), 2u);
  for (std::string_view name : PlayStrategyNames()) EXPECT_NE(MakeComputerPlayer(name), nullptr);
  EXPECT_EQ(MakeComputerPlayer("random"), nullptr);
  EXPECT_EQ(MakeComputerPlayer(""), nullptr);
}

// Whole games at the game's own pace, chosen in the menu, entered and confirmed.
PlayedGame PlayWhole(const std::string& strategy, int game_type, uint64_t seed) {
  auto game = QuietGame(seed);
  auto player = MakeComputerPlayer(strategy);
  player->ChooseGameType(game_type);
  return PlayOneGame(game->driver, *game->g, game->platform, *player, 60000);
}

// -SCHIEF fills up soonest: its games are short enough for a sample.
TEST(Strategies, LookaheadPlaysAtLeastAsWellAsGreedy) {
  constexpr int kSlanted = 6;
  std::vector<int> greedy, lookahead;
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    const PlayedGame a = PlayWhole("greedy", kSlanted, seed);
    const PlayedGame b = PlayWhole("lookahead", kSlanted, seed);
    ASSERT_TRUE(a.finished && b.finished) << "seed " << seed;
    EXPECT_EQ(a.place, 1);
    greedy.push_back(a.points);
    lookahead.push_back(b.points);
  }
  std::sort(greedy.begin(), greedy.end());
  std::sort(lookahead.begin(), lookahead.end());
  EXPECT_GE(lookahead[1], greedy[1]);
}

}  // namespace
}  // namespace mx
