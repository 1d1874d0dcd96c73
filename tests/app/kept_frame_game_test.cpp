// A played game paints only what changed from one tick to the next: after every tick the picture
// presented (kept by the platform through the changed rectangles alone) must be exactly the
// picture a whole frame painted afresh gives.
#include <gtest/gtest.h>

#include <memory>

#include "driven_game.h"
#include "player/computer_player.h"
#include "render/renderer.h"

namespace mx {
namespace {

TEST(KeptFrameGame, EveryTickTheWholeFramesPicture) {
  for (const uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    auto game = std::make_unique<testing::DrivenGame>(testing::DrivenGame::FromStart{seed});
    World& g = *game->g;
    Surface whole(800, 600);
    int differing = 0, ticks_checked = 0, shaken = 0;
    for (int t = 0; t < 2500 && differing == 0; ++t) {
      for (const InputEvent& e : ComputerPlayerEvents(g)) DeliverInputEvent(g, e);
      ASSERT_TRUE(game->Tick().ok);
      if (g.FrameCount <= kLoadingTick) continue;
      RenderWholeFrame(g, game->out, game->run->assets, whole);
      differing += whole.pixels() != game->platform.shown().pixels();
      ++ticks_checked;
      shaken += g.ShakeCountdown > 0;
    }
    EXPECT_EQ(differing, 0) << "after " << ticks_checked << " ticks";
    EXPECT_GT(g.StonesPlaced, 20) << "the game was played";
    EXPECT_GT(shaken, 0) << "the scene shook at times";
  }
}

}  // namespace
}  // namespace mx
