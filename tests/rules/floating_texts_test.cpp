// Floating texts: slot choice, the slowing rise over 50 frames, drawing.
#include "rules/floating_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text_layer.h"

namespace mx {
namespace {

TEST(FloatingTexts, RiseFourThreeTwoOneThenStandForFiftyFrames) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  AddFloatingText(*g, 300, 400, 7, "12");
  int y = 400;
  for (int frame = 1; frame <= 50; ++frame) {
    // Each step puts the text again, so without this clear the records would pile up and the size
    // check below would fail.
    ClearTextLayer(out);
    StepFloatingTexts(*g, out);
    // Integer division gives 4 pixels for frames 1 to 10, 3 for 11 to 20, and 0 for 41 to 50. The
    // text moves before it is drawn, so frame 1 already shows it at 396.
    y -= 4 - (frame - 1) / 10;
    ASSERT_EQ(out.TextsPut.size(), 1u) << "frame " << frame;
    EXPECT_EQ(out.TextsPut[0].y, y) << "frame " << frame;
    EXPECT_EQ(out.TextsPut[0].x, 300);
    EXPECT_EQ(out.TextsPut[0].kind, 7);
    EXPECT_EQ(out.TextsPut[0].brightness, 0);
    EXPECT_EQ(out.TextsPut[0].text, "12");
  }
  EXPECT_EQ(y, 300) << "100 px in all";
  ClearTextLayer(out);
  // The 51st step draws nothing, and the timer rests at 0, which marks the slot as free.
  StepFloatingTexts(*g, out);
  EXPECT_TRUE(out.TextsPut.empty());
  EXPECT_EQ(g->FloatingTexts[1].Timer, 0);
}

TEST(FloatingTexts, LowestFreeSlotAndSlotFiftyWhenAllAreBusy) {
  auto g = std::make_unique<World>();
  for (int k = 1; k <= 49; ++k) AddFloatingText(*g, k, 0, 1, std::to_string(k));
  EXPECT_EQ(g->FloatingTexts[49].Text, "49");
  EXPECT_EQ(g->FloatingTexts[50].Timer, 0);
  AddFloatingText(*g, 0, 0, 1, "A");
  // A took slot 50, the last free one, so B replaces A there and slot 49 stays untouched.
  AddFloatingText(*g, 0, 0, 1, "B");
  EXPECT_EQ(g->FloatingTexts[50].Text, "B");
  EXPECT_EQ(g->FloatingTexts[49].Text, "49");

  g->FloatingTexts[7].Timer = 0;
  // A negative timer counts as free too. With 3 and 7 both free, C takes the lower slot and D the
  // next.
  g->FloatingTexts[3].Timer = -1;
  AddFloatingText(*g, 5, 6, 2, "C");
  EXPECT_EQ(g->FloatingTexts[3].Text, "C");
  EXPECT_EQ(g->FloatingTexts[3].Timer, 50);
  EXPECT_EQ(g->FloatingTexts[3].X, 5);
  EXPECT_EQ(g->FloatingTexts[3].Y, 6);
  EXPECT_EQ(g->FloatingTexts[3].FontKind, 2);
  AddFloatingText(*g, 0, 0, 1, "D");
  EXPECT_EQ(g->FloatingTexts[7].Text, "D");
}

}  // namespace
}  // namespace mx
