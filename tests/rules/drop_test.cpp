// Dropping the carried stack onto a top field: what lands, what is lost, the points, the hover.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "rules/sliding.h"

namespace mx {
namespace {

using testing::PlayFixture;

// Game type 1: the column at x 241 has a segment of exactly three fields under its top field.
constexpr int kTopX = 241, kTopY = 390;
// Fields of a column are 24 px apart: b is the second at 390 + 24 and c the third at 390 + 48.
constexpr int kBY = 414, kCY = 438;

// One column state and its expected result. Stones land from the bottom of the stack, so stone 3
// goes to the lowest free field and the upper stones are lost when room runs out.
struct DropCase {
  const char* name;
  bool stone_on_top, stone_on_b, stone_on_c;
  int landed;                    // 0 = refused
  int top_gets, b_gets, c_gets;  // index into the carried stack, 0 = the placed stone or none
};

TEST(Drop, OutcomesByTheThreeFieldsOfTheColumn) {
  // With c taken, two land: stack stone 2 on the top field, 3 on b, and stone 1 is lost. A stone
  // on b over an empty c refuses the whole drop, as does a taken top field.
  const DropCase cases[] = {
      {"free column", false, false, false, 3, 1, 2, 3},
      {"third field taken", false, false, true, 2, 2, 3, 0},
      {"second and third taken", false, true, true, 1, 3, 0, 0},
      {"stone on b still sliding", false, true, false, 0, 0, 0, 0},
      {"top field taken", true, true, true, 0, 0, 0, 0},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture f(1);
    const int top = f.FieldAt(kTopX, kTopY), b = f.FieldAt(kTopX, kBY), c3 = f.FieldAt(kTopX, kCY);
    // Place gives the stone's slot. The 0 used for no stone equals HeldStone of an empty field, so
    // both cases compare alike below.
    const int placed[] = {c.stone_on_top ? f.Place({kTopX, kTopY, 4}) : 0,
                          c.stone_on_b ? f.Place({kTopX, kBY, 4}) : 0,
                          c.stone_on_c ? f.Place({kTopX, kCY, 4}) : 0};
    f.Pointer(kTopX, kTopY, true);
    f.Carry(1, 2, 3);
    const auto carried = f.g->Carried;
    // Called alone instead of through a frame, so no slide or group step can move the stones
    // before they are checked.
    StepDrop(*f.g, f.out);

    const ObjectTable& o = f.g->Objects;
    // The top field lights up even when the drop is refused.
    EXPECT_EQ(o.Variant[top], 7);
    EXPECT_EQ(f.g->Points, c.landed);
    EXPECT_EQ(f.g->StonesPlaced, c.landed);
    if (c.landed == 0) {
      EXPECT_EQ(f.g->Carried, carried) << "the stack stays carried";
      EXPECT_EQ(o.HeldStone[top], placed[0]);
      EXPECT_EQ(o.HeldStone[b], placed[1]);
      EXPECT_EQ(o.HeldStone[c3], placed[2]);
      continue;
    }
    EXPECT_EQ(f.g->Carried[1] + f.g->Carried[2] + f.g->Carried[3], 0);
    const int fields[] = {top, b, c3};
    const int gets[] = {c.top_gets, c.b_gets, c.c_gets};
    for (int n = 0; n < 3; ++n) {
      EXPECT_EQ(o.HeldStone[fields[n]], gets[n] ? carried[gets[n]] : placed[n]) << "field " << n;
    }
    // Lost stones are the first 3 - landed of the stack and their slots are freed. With two
    // landed, stone 1 is free and stones 2 and 3 remain in use.
    for (int k = 1; k <= 3 - c.landed; ++k) EXPECT_EQ(o.InUse[carried[k]], 0) << "stack " << k;
    for (int k = 4 - c.landed; k <= 3; ++k) EXPECT_EQ(o.InUse[carried[k]], 1) << "stack " << k;
  }
}

// A stone exploding on the third field leaves the second one's stone to slide on: the held button
// is refused in that frame and drops in the next.
TEST(Drop, RefusedDropIsRetriedWhileTheButtonIsHeld) {
  PlayFixture f(1);
  f.Place({241, 438, 2});  // c, with two of its colour beside it below-right and above-right
  f.Place({262, 450, 2});
  f.Place({262, 426, 2});
  f.Place({241, 414, 5});  // b
  f.Pointer(kTopX, kTopY, true);
  f.Carry(1, 2, 3);
  const auto carried = f.g->Carried;
  f.Frame();
  EXPECT_EQ(f.g->Kills, 1);
  EXPECT_EQ(f.g->Carried, carried) << "stone on b has an empty field below";
  // The drop must run after the groups within a frame. Before the explosion b and c were both
  // taken, which would have let one stone land.
  EXPECT_EQ(f.g->StonesPlaced, 0);
  f.Frame();
  // The stone on b has now slid to c, leaving b and the top field free for stack stones 3 and 2.
  EXPECT_EQ(f.g->StonesPlaced, 2);
  EXPECT_EQ(f.g->Objects.HeldStone[f.FieldAt(kTopX, kTopY)], carried[2]);
  EXPECT_EQ(f.g->Objects.HeldStone[f.FieldAt(kTopX, kBY)], carried[3]);
}

TEST(Drop, ColumnWithoutRoomForTheStackKeepsOnlyWhatFits) {
  // No layout has such a column; a missing field counts as a taken one.
  PlayFixture f(1);
  const int top = f.FieldAt(kTopX, kTopY);
  // Entry 1 of Neighbours leads to the field below. Setting it to 0 ends the column at b, so only
  // two stones fit.
  f.g->Objects.Neighbours[f.FieldAt(kTopX, kBY)][1] = 0;
  f.Pointer(kTopX, kTopY, true);
  f.Carry(1, 2, 3);
  const auto carried = f.g->Carried;
  StepDrop(*f.g, f.out);
  EXPECT_EQ(f.g->Points, 2);
  EXPECT_EQ(f.g->Objects.HeldStone[top], carried[2]);
  EXPECT_EQ(f.g->Objects.InUse[carried[1]], 0);

  PlayFixture single(1);
  const int lone_top = single.FieldAt(kTopX, kTopY);
  // Cutting the link at the top field itself leaves room for one stone, the lowest of the stack.
  single.g->Objects.Neighbours[lone_top][1] = 0;
  single.Pointer(kTopX, kTopY, true);
  single.Carry(1, 2, 3);
  const auto stack = single.g->Carried;
  StepDrop(*single.g, single.out);
  EXPECT_EQ(single.g->Points, 1);
  EXPECT_EQ(single.g->Objects.HeldStone[lone_top], stack[3]);
}

struct HoverCase {
  int dx, dy;
  bool left_down, carrying;
  int variant_before, variant_after;
  double light;  // 0 = no light
};

TEST(Drop, TopFieldHoverBoundsAndPictures) {
  // Offsets of 10 px are out and 9 px are in, on both axes. Variant starts at the opposite of the
  // expected picture, so the step must write it. A held button without a stack changes nothing,
  // hence 8 stays 8 and 7 stays 7.
  const HoverCase cases[] = {
      {-10, 0, false, false, 7, 8, 0.0}, {-9, 0, false, false, 8, 7, 0.3},
      {10, 0, false, false, 7, 8, 0.0},  {9, 0, false, false, 8, 7, 0.3},
      {0, -10, false, false, 7, 8, 0.0}, {0, 9, false, false, 8, 7, 0.3},
      {0, 10, true, true, 7, 8, 0.0},    {9, -9, true, true, 8, 7, 0.7},
      {0, 0, true, false, 8, 8, 0.0},    {0, 0, true, false, 7, 7, 0.0},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.dx << "," << c.dy << " left " << c.left_down
                                      << " carrying " << c.carrying);
    PlayFixture f(1);
    const int top = f.FieldAt(kTopX, kTopY);
    f.g->Objects.Variant[top] = static_cast<int16_t>(c.variant_before);
    f.Pointer(kTopX + c.dx, kTopY + c.dy, c.left_down);
    if (c.carrying) f.Carry(1, 2, 3);
    // Cleared so that only a light added by StepDrop is counted. The list is filled from index 1.
    f.out.LightCount = 0;
    StepDrop(*f.g, f.out);
    EXPECT_EQ(f.g->Objects.Variant[top], c.variant_after);
    ASSERT_EQ(f.out.LightCount, c.light > 0 ? 1 : 0);
    if (c.light > 0) {
      EXPECT_DOUBLE_EQ(f.out.LightList[1].Intensity, c.light);
    }
    // Carrying alone is not enough: at offset 0,10 the pointer misses the field and nothing is
    // placed.
    const bool dropped = c.carrying && c.light > 0;
    EXPECT_EQ(f.g->StonesPlaced, dropped ? 3 : 0);
  }
}

TEST(Drop, TopFieldUnderAGapFillsOnlyItsOwnSegment) {
  PlayFixture f(1);
  f.Pointer(241, 270, true);
  f.Carry(1, 2, 3);
  f.Frames(4);
  const ObjectTable& o = f.g->Objects;
  EXPECT_GT(o.HeldStone[f.FieldAt(241, 318)], 0);
  EXPECT_GT(o.HeldStone[f.FieldAt(241, 294)], 0);
  EXPECT_GT(o.HeldStone[f.FieldAt(241, 270)], 0);
  // These fields share x 241 but belong to the segment under the next top field, so nothing may
  // fall through the gap to them.
  EXPECT_EQ(o.HeldStone[f.FieldAt(241, 390)], 0);
  EXPECT_EQ(o.HeldStone[f.FieldAt(241, 438)], 0);
}

}  // namespace
}  // namespace mx
