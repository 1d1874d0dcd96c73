// Floating texts: slot choice, the slowing rise over 50 frames, drawing.
#include "rules/floating_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/text_layer.h"

namespace mx {
namespace {

TEST(FloatingTexts, RiseFourThreeTwoOneThenStandForFiftyFrames) {
  auto g = std::make_unique<Game>();
  AddFloatingText(*g, 300, 400, 7, "12");
  int y = 400;
  for (int frame = 1; frame <= 50; ++frame) {
    ClearTextLayer(*g);
    StepFloatingTexts(*g);
    y -= 4 - (frame - 1) / 10;
    ASSERT_EQ(g->TextsPut.size(), 1u) << "frame " << frame;
    EXPECT_EQ(g->TextsPut[0].y, y) << "frame " << frame;
    EXPECT_EQ(g->TextsPut[0].x, 300);
    EXPECT_EQ(g->TextsPut[0].kind, 7);
    EXPECT_EQ(g->TextsPut[0].brightness, 0);
    EXPECT_EQ(g->TextsPut[0].text, "12");
  }
  EXPECT_EQ(y, 300) << "100 px in all";
  ClearTextLayer(*g);
  StepFloatingTexts(*g);
  EXPECT_TRUE(g->TextsPut.empty());
  EXPECT_EQ(g->FloatingTexts[1].Timer, 0);
}

TEST(FloatingTexts, LowestFreeSlotAndSlotFiftyWhenAllAreBusy) {
  auto g = std::make_unique<Game>();
  for (int k = 1; k <= 49; ++k) AddFloatingText(*g, k, 0, 1, std::to_string(k));
  EXPECT_EQ(g->FloatingTexts[49].Text, "49");
  EXPECT_EQ(g->FloatingTexts[50].Timer, 0);
  AddFloatingText(*g, 0, 0, 1, "A");
  AddFloatingText(*g, 0, 0, 1, "B");
  EXPECT_EQ(g->FloatingTexts[50].Text, "B");
  EXPECT_EQ(g->FloatingTexts[49].Text, "49");

  g->FloatingTexts[7].Timer = 0;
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
