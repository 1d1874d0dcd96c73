// The painter, which keeps the last frame's picture and paints again only what changed, must
// give, frame after frame, the very picture the whole frame painted plainly gives, however the
// scene changes between frames; and it must say where the picture changed.
#include "render/painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>

#include "core/floor.h"
#include "core/screen_states.h"
#include "core/text_layer.h"
#include "render/renderer.h"
#include "render/scene_builders.h"
#include "render/synthetic_pictures.h"

namespace mx {
namespace {

using testing::CodedPicture;
using testing::FloorCells;
using testing::GlyphFont;
using testing::Place;

struct KeptCase {
  const char* name;
  uint32_t seed;
  int changes;     // objects moved, re-sorted, hidden or shown each frame
  bool big_frame;  // a full-screen picture with holes drawn over everything
};

constexpr int kObjects = 150;
constexpr int kFrames = 60;

class PainterTest : public ::testing::TestWithParam<KeptCase> {
 protected:
  void SetUp() override {
    assets.FloorBitmap = FloorCells();
    // Field pictures with holes: every seventh pixel is the transparent black.
    Surface field = CodedPicture(30, 26);
    for (size_t i = 0; i < field.pixels().size(); i += 7) field.pixels()[i] = 0;
    assets.BitmapTable[4][1] = field;
    Surface frame(800, 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const bool hole = x > 60 && x < 740 && y > 40 && y < 560;
        frame.row(y)[x] = hole ? 0 : uint16_t(0x7000 + x + y);
      }
    }
    assets.BitmapTable[7][2] = frame;
    assets.Fonts[kSmallGreen] = GlyphFont(7, 6);
    assets.Fonts[kMediumGreen] = GlyphFont(15, 6);
    for (int n = 1; n <= 840; ++n) {
      g->FloorTiles[n] = {30 + 20 * ((n - 1) % 30), 30 + 20 * ((n - 1) / 30), 1 + n % 13};
    }
    g->FloorTilesDrawn = 840;
    g->Brightness = 25000;
    g->ScreenWidth = 800;
    g->ScreenHeight = 600;
    std::uniform_int_distribution<int> x(-20, 820), y(-20, 620), depth(0, 2);
    for (int s = 1; s <= kObjects; ++s) {
      Place(*g, s, 4, 1, x(random), y(random), 80 + 5 * depth(random), {0, 0, 30, 26});
    }
    if (GetParam().big_frame) Place(*g, kObjects + 1, 7, 2, 400, 300, 100, {0, 0, 800, 600});
  }

  // The changes between one frame and the next; from frame 52 on, none.
  void Change(int frame) {
    if (frame >= 52) frame = 52;
    std::uniform_int_distribution<int> pick(1, kObjects), step(-3, 3), what(0, 3);
    ObjectTable& o = g->Objects;
    for (int k = 0; k < GetParam().changes && frame < 52; ++k) {
      const int s = pick(random);
      switch (what(random)) {
        case 0:
          o.PosX[s] = int16_t(o.PosX[s] + step(random));
          break;
        case 1:
          o.PosY[s] = int16_t(o.PosY[s] + step(random));
          break;
        case 2:
          o.Depth[s] = int16_t(80 + 5 * (pick(random) % 3));
          break;
        default:
          o.InUse[s] = int16_t(1 - o.InUse[s]);
          break;
      }
    }
    g->ScreenState = frame >= 20 && frame < 25 ? kHelpScreen : 0;
    g->ShakeCountdown = frame >= 30 && frame < 33 ? 6 - (frame - 30) : 0;
    g->ShakePhase = frame * 0.7;
    if (frame == 40) g->FloorTiles[100].X += 1;  // off the grid
    if (frame == 41) g->FloorTiles[100].X -= 1;
    if (frame == 45) g->FloorTilesDrawn = 400;
    if (frame == 46) g->FloorTilesDrawn = 840;
    ClearTextLayer(out);
    PutText(out, 100, 100, kSmallGreen, 0, "PUNKTE");
    PutText(out, 100, 110, kSmallGreen, 0, std::to_string(1000 + frame * 7));
    PutText(out, 590 + frame % 5, 300, kMediumGreen, 60 + frame * 3 % 200, "SPIEL");
    PutText(out, 795, 595, kSmallGreen, 0, "EDGE");  // past the corner: cut off or refused
    if (frame % 3 == 0)
      PutText(out, 300, 500, kSmallGreen, 0, "BONUS");  // the last draws, at times
    out.LightCount = 0;
    AddLight(*g, out, 200 + 4 * frame, 250, 0.8);
    AddLight(*g, out, 600, 100 + (frame / 10) * 30, 0.5);
    LightFloor(*g, out);
  }

  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  Assets assets;
  std::mt19937 random{GetParam().seed};
};

// Every pixel that differs from the last picture lies in one of the changed rectangles, and
// each of them lies on the screen. Gives how many pixels they cover.
int64_t CheckChanged(const Surface& last, const Painter::Painted& now) {
  std::vector<uint8_t> covered(now.picture.pixels().size(), 0);
  int64_t area = 0;
  for (const Rect& r : now.changed) {
    EXPECT_FALSE(IsEmpty(r));
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 800 && r.bottom <= 600);
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, 600); ++y) {
      for (int x = std::max(r.left, 0); x < std::min(r.right, 800); ++x) {
        area += !covered[size_t(y) * 800 + x];
        covered[size_t(y) * 800 + x] = 1;
      }
    }
  }
  int uncovered = 0;
  for (size_t i = 0; i < covered.size(); ++i) {
    uncovered += !covered[i] && last.pixels()[i] != now.picture.pixels()[i];
  }
  EXPECT_EQ(uncovered, 0) << "pixels changed outside the changed rectangles";
  return area;
}

TEST_P(PainterTest, FrameAfterFrameTheSamePictureAsAWholeFrame) {
  Painter painter;
  Surface last(800, 600);
  last.Fill(0x1234);  // whatever was on the screen: the first picture is changed whole
  int partly = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    Change(frame);
    if (frame == 35) {  // a tick that paints no picture, then the game's pictures again
      const Painter::Painted black = painter.PaintBlack();
      for (uint16_t px : black.picture.pixels()) ASSERT_EQ(px, kBlack565);
      CheckChanged(last, black);
      last = black.picture;
    }
    if (frame == 50) painter.Forget();  // new pictures, say
    Surface expected(800, 600);
    RenderWholeFrame(*g, out, assets, expected);
    const Painter::Painted painted = painter.Paint(*g, out, assets);
    ASSERT_EQ(painted.picture.pixels(), expected.pixels());
    const int64_t area = CheckChanged(last, painted);
    if (frame == 0 || frame == 35 || frame == 50) {
      EXPECT_EQ(area, 800 * 600);
    }
    if (frame >= 53) {  // nothing changes from frame 53 on: nothing to show again
      EXPECT_TRUE(painted.changed.empty());
    }
    partly += area < 800 * 600;
    last = painted.picture;
  }
  // The point of it: most frames paint a part of the screen only.
  EXPECT_GT(partly, kFrames / 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PainterTest,
                         ::testing::Values(KeptCase{"StillObjects", 1, 0, false},
                                           KeptCase{"AFewChanges", 2, 3, false},
                                           KeptCase{"ManyChanges", 3, 25, false},
                                           KeptCase{"UnderAFramePicture", 4, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mx
