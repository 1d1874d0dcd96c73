// The tick: warm-up, the loading tick, what survives it, and the mouse handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "core/input.h"
#include "driven_game.h"

namespace mx {
namespace {

using testing::DrivenGame;

// Every test builds its own game from the same seed, 7, so no state passes between tests and a run
// can be repeated exactly.
std::unique_ptr<DrivenGame> FreshGame() {
  return std::make_unique<DrivenGame>(DrivenGame::FromStart{7});
}

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test carries
// on with its next line.
void RunTicks(DrivenGame& game, int n) {
  for (int i = 0; i < n; ++i) ASSERT_TRUE(game.Tick().ok);
}

// Keeps every picture presented, with its changed rectangles.
class RecordingPlatform : public Platform {
 public:
  // Both arguments are only views of the caller's data, so the picture and the rectangles are
  // copied. One entry goes into each list per call, so index i means the same presentation in
  // both.
  void Present(const Surface& picture, std::span<const Rect> changed) override {
    pictures.push_back(picture);
    changes.emplace_back(changed.begin(), changed.end());
  }
  void SetTimerEnabled(bool) override {}
  void PlayWave(int, int, int) override {}

  std::vector<Surface> pictures;
  std::vector<std::vector<Rect>> changes;
};

bool AllBlack(const Surface& picture) {
  return std::all_of(picture.pixels().begin(), picture.pixels().end(),
                     [](uint16_t px) { return px == kBlack565; });
}

// Before the loading tick, and with the pictures left out after it, every tick presents a black
// picture: changed whole the first time, unchanged after.
TEST(FrameLoop, TicksWithoutPicturesPresentBlack) {
  // The first pass stops after 10 ticks, one short of the loading tick. The second runs 30 and so
  // goes past it; BoardEnd at 440 instead of 0 shows that loading took place although nothing was
  // drawn.
  for (const bool pictures_left_out : {false, true}) {
    SCOPED_TRACE(pictures_left_out);
    auto game = FreshGame();
    game->run->settings.DrawPictures = !pictures_left_out;
    RecordingPlatform p;
    const int ticks = pictures_left_out ? 30 : 10;
    // The driver is ticked directly so that the pictures reach the recorder p instead of the
    // game's own platform.
    for (int i = 0; i < ticks; ++i) ASSERT_TRUE(game->driver.Tick(p).ok);
    EXPECT_EQ(game->g->FrameCount, ticks);
    EXPECT_EQ(game->g->BoardEnd, pictures_left_out ? 440 : 0);
    if (!pictures_left_out) {
      EXPECT_EQ(game->g->ScreenState, 0);
    }
    // One presentation per tick is required even when nothing changed. This has to be an ASSERT,
    // since the loop below indexes both lists up to ticks.
    ASSERT_EQ(p.pictures.size(), size_t(ticks));
    for (int i = 0; i < ticks; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(AllBlack(p.pictures[size_t(i)]));
      const std::vector<Rect> whole{{0, 0, 800, 600}}, none;
      EXPECT_EQ(p.changes[size_t(i)], i == 0 ? whole : none);
    }
  }
}

TEST(FrameLoop, LoadingTickStartsUpBuildsTheBoardAndDraws) {
  auto game = FreshGame();
  World* g = game->g;
  HeadlessPlatform& p = game->platform;
  // Ten warm-up ticks and then the loading tick, the eleventh.
  RunTicks(*game, 11);
  EXPECT_TRUE(game->run->assets.Loaded);
  EXPECT_TRUE(p.timer_on());
  EXPECT_EQ(g->GameType, 3);
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->BoardEnd, 440);
  EXPECT_EQ(g->Volume, 35000);
  EXPECT_EQ(g->Brightness, 25000);
  int lit = 0;
  // Each pixel that is not black adds one. Of the 800 x 600 = 480000 pixels, more than a fifth
  // must be lit.
  for (uint16_t px : p.shown().pixels()) lit += px != 0;
  EXPECT_GT(lit, 100000) << "the frame, the buttons and the board are drawn";
}

TEST(FrameLoop, OnlyTheRightButtonSurvivesTheLoadingTick) {
  auto game = FreshGame();
  World* g = game->g;
  // Five ticks now and six after the input make eleven, so the input arrives during warm-up and
  // the loading tick is the last to run before the checks.
  RunTicks(*game, 5);
  DXDraw1MouseMove(*g, 10, 20);
  DXDraw1MouseDown(*g, MouseButton::Left, false);
  DXDraw1MouseDown(*g, MouseButton::Right, false);
  DXDraw1MouseDown(*g, MouseButton::Left, true);  // would switch the sound off
  DXDraw1Click(*g);
  RunTicks(*game, 6);
  // The mouse is back in the middle of the 800 x 600 picture, not at the 10, 20 it was moved to.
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
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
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
         // Both buttons go down first so that the releases have something to clear; without the
         // presses the expected false values would hold anyway.
         DXDraw1MouseDown(g, MouseButton::Left, false);
         DXDraw1MouseDown(g, MouseButton::Right, false);
         DXDraw1MouseUp(g, MouseButton::Left);
         DXDraw1MouseUp(g, MouseButton::Right);
       },
       false, false, true},
  };
  for (const Case& c : cases) {
    // A new World for each case keeps a button left down from reaching the next one. Sound starts
    // switched on, so a toggle shows as false.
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
  // The folder is changed before the first tick, yet the ten warm-up ticks still succeed: pictures
  // are first needed in the eleventh.
  game->run->settings.ResourceDir = "/nonexistent-res";
  HeadlessPlatform& p = game->platform;
  RunTicks(*game, 10);
  TickResult r = game->Tick();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("/nonexistent-res/schriftz/font1gruen.bmp"), std::string::npos) << r.error;
  // After a successful loading tick the timer is on; a failed one must leave it off.
  EXPECT_FALSE(p.timer_on());
}

}  // namespace
}  // namespace mx
