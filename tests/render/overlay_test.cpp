// The window's notes over a copy of the picture: the play area dimmed, the note's letters in the
// game's fonts on it, the rest of the picture as it was.
#include "render/overlay.h"

#include <gtest/gtest.h>

#include <memory>

namespace mx {
namespace {

TEST(Overlay, DimsThePlayAreaAndWritesTheNoteCentredOnIt) {
  auto assets = std::make_unique<Assets>();
  std::string error;
  ASSERT_TRUE(LoadAssets(*assets, MX_BUILD_DIR "/res", error)) << error;
  const uint16_t grey = MatchColour(128, 128, 128);
  for (Overlay overlay : {Overlay::kPause, Overlay::kReplayPause, Overlay::kShotSaved}) {
    Surface picture(800, 600);
    picture.Fill(grey);
    DrawOverlay(picture, overlay, Language::kGerman, *assets);
    int dimmed = 0, lettered = 0, lettered_left = 0, lettered_right = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const bool inside = x >= kPlayArea.left && x < kPlayArea.right && y >= kPlayArea.top &&
                            y < kPlayArea.bottom;
        const uint16_t p = picture.at(x, y);
        if (!inside) {
          ASSERT_EQ(p, grey) << x << "," << y;
          continue;
        }
        dimmed += p == ((grey >> 1) & 0x7BEF);
        if (p != ((grey >> 1) & 0x7BEF)) {
          ++lettered;
          (x < (kPlayArea.left + kPlayArea.right) / 2 ? lettered_left : lettered_right) += 1;
        }
      }
    }
    EXPECT_GT(dimmed, 490 * 480 * 9 / 10);
    EXPECT_GT(lettered, 500) << "the note is written";
    // Centred: about as much of it left of the middle as right of it.
    EXPECT_LT(std::abs(lettered_left - lettered_right), lettered / 4);
  }
}

}  // namespace
}  // namespace mx
