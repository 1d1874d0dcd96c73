// The computer player drives long games through the real tick; every tick the stones must still
// be where the rules keep them.
#include "player/computer_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "driven_game.h"
#include "soak/world_checks.h"

namespace mx {
namespace {

// The player keeps up with the storage for about 20000 ticks; in the second half the start value
// shrinks in every frame, so that the storage soon outruns it and game follows game.
TEST(ComputerPlayer, PlaysGameAfterGameWithTheStonesAccountedFor) {
  constexpr int kTicks = 8000, kHurriedFrom = 4000;
  auto game = std::make_unique<testing::DrivenGame>(testing::DrivenGame::FromStart{11});
  World* g = game->g;
  int games_ended = 0, games_started = 0, best_points = 0, drops = 0, kill_frames = 0;
  bool was_over = false, was_running = false;
  for (int t = 0; t < kTicks; ++t) {
    for (const InputEvent& e : ComputerPlayerEvents(*g)) DeliverInputEvent(*g, e);
    if (t >= kHurriedFrom) g->ShrinkTimer = 0;
    const int placed = g->StonesPlaced, kills = g->Kills;
    const bool running_before = g->GameRunning && !g->GameOver;
    ASSERT_TRUE(game->Tick().ok);
    if (g->StonesPlaced > placed) ++drops;
    if (g->Kills > kills) ++kill_frames;
    best_points = std::max(best_points, g->Points);
    if (g->GameOver && !was_over) ++games_ended;
    if (g->GameRunning && !g->GameOver && !running_before) ++games_started;
    was_over = g->GameOver;
    was_running = g->GameRunning;
    const std::string fault = StoneBookkeepingFault(*g);
    ASSERT_EQ(fault, "") << "tick " << t;
    if (t == kHurriedFrom - 1) {
      EXPECT_EQ(games_ended, 0) << "the player keeps up with a slow storage";
      EXPECT_GT(kill_frames, 5);
      EXPECT_GE(drops, 30) << "every refill is taken and dropped";
    }
  }
  EXPECT_TRUE(was_running);
  EXPECT_GE(games_ended, 3);
  EXPECT_GE(games_started, games_ended);
  EXPECT_GT(best_points, 1000) << "refill bonuses are paid on the way";
}

TEST(ComputerPlayer, MovesFirstAndPressesOnlyOnceThere) {
  auto g = std::make_unique<World>();
  g->FrameCount = 20;
  g->ScreenState = 1;
  g->MouseX = 300;
  g->MouseY = 300;
  g->LeftDown = true;
  auto events = ComputerPlayerEvents(*g);  // no game runs: go to START
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Up);
  EXPECT_EQ(events[1].kind, InputEvent::Kind::Move);
  EXPECT_EQ(events[1].x, 51);
  EXPECT_EQ(events[1].y, 200);
  EXPECT_EQ(events[1].tick, 20);
  for (const InputEvent& e : events) DeliverInputEvent(*g, e);
  events = ComputerPlayerEvents(*g);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Down);
  EXPECT_EQ(events[0].button, MouseButton::Left);
  g->FrameCount = 10;
  EXPECT_TRUE(ComputerPlayerEvents(*g).empty()) << "the loading tick drops all input";
}

}  // namespace
}  // namespace mx
