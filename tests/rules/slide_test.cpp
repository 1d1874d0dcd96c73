// Stones sliding down their column one field per visit, the light and cue of each move, and the
// frame in which they rest.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "rules/sliding.h"

namespace mx {
namespace {

using testing::PlayFixture;

// Game type 1: column x 346 runs from its top field at y 210 down to y 498, 13 fields.
int FieldOf(PlayFixture& f, int y) {
  return f.FieldAt(346, y);
}

TEST(Slide, DroppedStackSlidesTogetherOneFieldPerFrameAndRests) {
  PlayFixture f(1);
  f.Pointer(346, 210, true);
  f.Carry(1, 2, 3);
  const auto stack = f.g->Carried;
  f.Frame();
  ASSERT_EQ(f.g->StonesPlaced, 3);
  const ObjectTable& o = f.g->Objects;
  EXPECT_EQ(o.Depth[stack[1]], 95) << "takes its place only in the next slide step";

  f.Pointer(600, 550, false);
  f.Frame();
  const int held_at[] = {0, 234, 258, 282};
  const int drawn_at[] = {0, 210, 234, 258};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(o.HeldStone[FieldOf(f, held_at[k])], stack[k]) << "stone " << k;
    EXPECT_EQ(o.PosY[stack[k]], drawn_at[k]) << "drawn one field behind";
    EXPECT_EQ(o.PosX[stack[k]], 346);
    EXPECT_EQ(o.Depth[stack[k]], 85);
    EXPECT_EQ(o.HeldColour[FieldOf(f, held_at[k])], 0) << "moved, so not resting";
  }
  EXPECT_EQ(f.out.LightCount, 4 + 3);
  EXPECT_DOUBLE_EQ(f.out.LightList[5].Intensity, 0.5);
  EXPECT_EQ(f.out.LightList[5].Y, 258) << "lowest stone moves first";
  EXPECT_TRUE(f.CuePlayed(2));

  // The bottom stone falls 10 more fields to y 498: moving up to frame 11, resting in frame 12.
  f.Frames(9);
  EXPECT_TRUE(f.CuePlayed(2));
  f.Frame();
  EXPECT_FALSE(f.CuePlayed(2));
  const int rest_at[] = {0, 450, 474, 498};
  for (int k = 1; k <= 3; ++k) {
    const int field = FieldOf(f, rest_at[k]);
    EXPECT_EQ(o.HeldStone[field], stack[k]);
    EXPECT_EQ(o.PosY[stack[k]], rest_at[k]);
    EXPECT_EQ(o.HeldColour[field], k);
    EXPECT_EQ(o.State[field + 1], 2) << "shadow shows a stone";
  }
  EXPECT_EQ(o.State[FieldOf(f, 210) + 1], 1);
}

// Under a few top fields of game type 7 the field below has the higher slot, so the pass meets
// the stone again and it falls two fields at once.
TEST(Slide, FieldBelowInAHigherSlotLetsTheStoneMoveTwice) {
  PlayFixture f(7);
  const int stone = f.Place({325, 270, 3});
  f.out.LightCount = 0;
  StepSlide(*f.g, f.out);
  const ObjectTable& o = f.g->Objects;
  EXPECT_EQ(o.HeldStone[f.FieldAt(325, 318)], stone);
  EXPECT_EQ(o.HeldStone[f.FieldAt(325, 294)], 0);
  EXPECT_EQ(o.PosY[stone], 294);
  EXPECT_EQ(f.out.LightCount, 2);
}

TEST(Slide, NothingMovesOnceTheGameIsOver) {
  PlayFixture f(1);
  const int stone = f.Place({346, 306, 2});
  f.Frame();
  const int field = f.FieldAt(346, 330);
  ASSERT_EQ(f.g->Objects.HeldStone[field], stone);
  f.g->GameOver = true;
  f.Frames(3);
  EXPECT_EQ(f.g->Objects.HeldStone[field], stone);
  EXPECT_EQ(f.g->Objects.PosY[stone], 306);
  EXPECT_FALSE(f.CuePlayed(2));
}

}  // namespace
}  // namespace mx
