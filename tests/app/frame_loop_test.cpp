// The tick: warm-up, the loading tick, what survives it, and the mouse handlers.
#include <gtest/gtest.h>

#include <memory>

#include "core/input.h"
#include "driven_game.h"

namespace mx {
namespace {

using testing::DrivenGame;

std::unique_ptr<DrivenGame> FreshGame() {
  return std::make_unique<DrivenGame>(DrivenGame::FromStart{7});
}

void RunTicks(DrivenGame& game, int n) {
  for (int i = 0; i < n; ++i) ASSERT_TRUE(game.Tick().ok);
}

TEST(FrameLoop, WarmUpTicksOnlyClearTheScreen) {
  auto game = FreshGame();
  World* g = game->g;
  HeadlessPlatform& p = game->platform;
  p.BackBuffer().Fill(0xFFFF);
  RunTicks(*game, 10);
  EXPECT_EQ(g->FrameCount, 10);
  EXPECT_EQ(p.flips(), 10);
  EXPECT_EQ(g->BoardEnd, 0);
  EXPECT_EQ(g->ScreenState, 0);
  for (uint16_t px : p.BackBuffer().pixels()) ASSERT_EQ(px, 0);
}

TEST(FrameLoop, LoadingTickStartsUpBuildsTheBoardAndDraws) {
  auto game = FreshGame();
  World* g = game->g;
  HeadlessPlatform& p = game->platform;
  RunTicks(*game, 11);
  EXPECT_TRUE(game->run->assets.Loaded);
  EXPECT_TRUE(p.timer_on());
  EXPECT_EQ(g->GameType, 3);
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->BoardEnd, 440);
  EXPECT_EQ(g->Volume, 35000);
  EXPECT_EQ(g->Brightness, 25000);
  int lit = 0;
  for (uint16_t px : p.BackBuffer().pixels()) lit += px != 0;
  EXPECT_GT(lit, 100000) << "the frame, the buttons and the board are drawn";
}

TEST(FrameLoop, OnlyTheRightButtonSurvivesTheLoadingTick) {
  auto game = FreshGame();
  World* g = game->g;
  RunTicks(*game, 5);
  DXDraw1MouseMove(*g, 10, 20);
  DXDraw1MouseDown(*g, MouseButton::Left, false);
  DXDraw1MouseDown(*g, MouseButton::Right, false);
  DXDraw1MouseDown(*g, MouseButton::Left, true);  // would switch the sound off
  DXDraw1Click(*g);
  RunTicks(*game, 6);
  EXPECT_EQ(g->MouseX, 400);
  EXPECT_EQ(g->MouseY, 300);
  EXPECT_FALSE(g->LeftDown);
  EXPECT_FALSE(g->Clicked);
  EXPECT_TRUE(g->RightDown);
  EXPECT_TRUE(g->SoundOn);
}

TEST(FrameLoop, MouseHandlersRecordOnlyWhatTheyShould) {
  struct Case {
    const char* name;
    void (*events)(World&);
    bool left, right, sound_on;
  };
  const Case cases[] = {
      {"left press", [](World& g) { DXDraw1MouseDown(g, MouseButton::Left, false); }, true, false,
       true},
      {"ctrl left toggles sound only",
       [](World& g) { DXDraw1MouseDown(g, MouseButton::Left, true); }, false, false, false},
      {"ctrl right changes nothing",
       [](World& g) { DXDraw1MouseDown(g, MouseButton::Right, true); }, false, false, true},
      {"middle has no effect", [](World& g) { DXDraw1MouseDown(g, MouseButton::Middle, false); },
       false, false, true},
      {"release clears whatever ctrl",
       [](World& g) {
         DXDraw1MouseDown(g, MouseButton::Left, false);
         DXDraw1MouseDown(g, MouseButton::Right, false);
         DXDraw1MouseUp(g, MouseButton::Left);
         DXDraw1MouseUp(g, MouseButton::Right);
       },
       false, false, true},
  };
  for (const Case& c : cases) {
    auto g = std::make_unique<World>();
    g->SoundOn = true;
    c.events(*g);
    EXPECT_EQ(g->LeftDown, c.left) << c.name;
    EXPECT_EQ(g->RightDown, c.right) << c.name;
    EXPECT_EQ(g->SoundOn, c.sound_on) << c.name;
  }
}

TEST(FrameLoop, MissingPictureFailsTheLoadingTickWithTheFileNamed) {
  auto game = FreshGame();
  game->run->settings.ResourceDir = "/nonexistent-res";
  HeadlessPlatform& p = game->platform;
  RunTicks(*game, 10);
  TickResult r = game->Tick();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("/nonexistent-res/schriftz/font1gruen.bmp"), std::string::npos) << r.error;
  EXPECT_FALSE(p.timer_on());
}

}  // namespace
}  // namespace mx
