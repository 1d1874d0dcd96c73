// The carried stack under the pointer, the storage cells' hover picture, taking and exchanging.
#include "rules/carrying.h"

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mx {
namespace {

using testing::PlayFixture;

// Each test builds a fresh PlayFixture, fills storage rows and the carried stack, sets the
// pointer, then runs one rule function or whole frames. Carried and Storage hold object slots at
// indices 1 to 3, with 0 for an empty place, and those slots index the parallel arrays in Objects
// where position, depth and picture are read back. The direct calls to UpdateCarriedStones and
// StepStorageRows check one step by itself. The exchange tests use Frames, because one exchange
// per press can only be seen over several frames.
TEST(Carrying, StackHangsUnderThePointerEvenAfterTheGame) {
  for (bool over : {false, true}) {
    PlayFixture f(3);
    f.Carry(1, 2, 3);
    f.g->GameOver = over;
    f.Pointer(321, 456, false);
    UpdateCarriedStones(*f.g);
    // Indexed by k from 1, so entry 0 is padding. Stone 3 sits on the pointer and the others hang
    // 26 px apart above it: 456 gives 404, 430 and 456.
    const int dy[] = {0, -52, -26, 0};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(f.g->Objects.PosX[f.g->Carried[k]], 321);
      EXPECT_EQ(f.g->Objects.PosY[f.g->Carried[k]], 456 + dy[k]);
    }
  }
}

struct CellHoverCase {
  int x, y;
  bool hovered;
};

// Row 1 lies at x 150; the cells are 28 px wide and the band runs from y 90 to 170, bounds out.
TEST(Carrying, StorageCellsOfTheRowUnderThePointerLightUp) {
  // The x bounds are 14 px either side of 150 and excluded: 136 is out, 137 and 163 are in, 164 is
  // out.
  const CellHoverCase cases[] = {{136, 130, false}, {137, 130, true},  {163, 130, true},
                                 {164, 130, false}, {150, 90, false},  {150, 91, true},
                                 {150, 169, true},  {150, 170, false}, {150, 60, false}};
  for (const CellHoverCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pointer " << c.x << "," << c.y);
    PlayFixture f(3);
    // A cell of a row far from the pointer starts lit (7), so the step has to put it back to plain
    // (1) itself.
    f.g->Objects.Variant[StorageCellSlot(5, 2)] = 7;
    f.Pointer(c.x, c.y, false);
    UpdateCarriedStones(*f.g);
    for (int k = 1; k <= 3; ++k) {
      // All three cells of the row light together, whichever height in the band the pointer has.
      EXPECT_EQ(f.g->Objects.Variant[StorageCellSlot(1, k)], c.hovered ? 7 : 1) << "cell " << k;
      EXPECT_EQ(f.g->Objects.Variant[StorageCellSlot(2, k)], 1);
    }
    EXPECT_EQ(f.g->Objects.Variant[StorageCellSlot(5, 2)], 1) << "an old highlight goes";
  }
}

TEST(Carrying, StorageCellsKeepTheirPictureWhenNoGameRuns) {
  PlayFixture f(3);
  f.g->GameRunning = false;
  f.Pointer(150, 130, false);
  // With no game running neither direction may happen: the hovered row 1 stays at 1 and this lit
  // cell stays at 7.
  f.g->Objects.Variant[StorageCellSlot(5, 2)] = 7;
  UpdateCarriedStones(*f.g);
  EXPECT_EQ(f.g->Objects.Variant[StorageCellSlot(1, 1)], 1);
  EXPECT_EQ(f.g->Objects.Variant[StorageCellSlot(5, 2)], 7);
}

struct TakeCase {
  int x, y;
  bool left_down;
  int row_taken;  // 0 = none
};

TEST(Carrying, HeldButtonOverAFullRowTakesIt) {
  // Taking includes its bounds, unlike the hover picture: x 136 to 164 and y 94 to 196 take row 1.
  // Rows stand 30 px apart, so row 2 at x 180 begins at 166, and 165 lies between the two.
  const TakeCase cases[] = {
      {150, 150, true, 1},  {136, 94, true, 1},  {164, 196, true, 1}, {135, 150, true, 0},
      {165, 150, true, 0},  {166, 150, true, 2}, {150, 93, true, 0},  {150, 197, true, 0},
      {150, 150, false, 0}, {210, 150, true, 0},  // row 3 is empty
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "pointer " << c.x << "," << c.y << " left " << c.left_down);
    PlayFixture f(3);
    // An unusual start value, so that finding 77 in the taken row proves the countdown was loaded
    // from here.
    f.g->CountdownStart = 77;
    f.FillRow(1, 1, 2, 3);
    f.FillRow(2, 4, 5, 6);
    // Saved before the step, because taking a row sets its storage places to 0.
    const auto row1 = f.g->Storage[1];
    const auto row2 = f.g->Storage[2];
    f.Pointer(c.x, c.y, c.left_down);
    StepStorageRows(*f.g);
    if (c.row_taken == 0) {
      EXPECT_EQ(f.g->Carried[1], 0);
      EXPECT_EQ(f.g->Storage[1], row1);
      EXPECT_EQ(f.g->Storage[2], row2);
      continue;
    }
    const int r = c.row_taken;
    const auto taken = r == 1 ? row1 : row2;
    EXPECT_EQ(f.g->RowCountdown[r], 77);
    // 3 - r names the other of rows 1 and 2, which must stay untouched.
    EXPECT_EQ(f.g->RowCountdown[3 - r], 0);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(f.g->Carried[k], taken[k]);
      EXPECT_EQ(f.g->Storage[r][k], 0);
      EXPECT_EQ(f.g->Objects.Depth[taken[k]], 95);
      // The object one slot after each cell shows State 1 for an emptied row and 2 for a full one.
      EXPECT_EQ(f.g->Objects.State[StorageCellSlot(r, k) + 1], 1);
      EXPECT_EQ(f.g->Objects.State[StorageCellSlot(3 - r, k) + 1], 2);
    }
  }
}

// One exchange per press: an exchange in every frame would make the outcome hang on whether the
// press lasted an odd or even number of frames.
TEST(Carrying, HeldButtonOverAFullRowExchangesOncePerPress) {
  for (int frames = 1; frames <= 6; ++frames) {
    SCOPED_TRACE(::testing::Message() << frames << " frames held");
    PlayFixture f(3);
    f.FillRow(4, 1, 2, 3);
    f.Pointer(240, 120, true);
    f.Carry(4, 5, 6);
    const auto row = f.g->Storage[4];
    const auto stack = f.g->Carried;
    f.Frames(frames);
    // Neither the release nor the frames after it may swap again.
    f.Pointer(240, 120, false);
    f.Frames(2);
    EXPECT_EQ(f.g->Carried, row);
    EXPECT_EQ(f.g->Storage[4], stack);
    EXPECT_EQ(f.g->RowCountdown[4], 0) << "an exchanged row stays full";
    const ObjectTable& o = f.g->Objects;
    for (int k = 1; k <= 3; ++k) {
      const int stored = f.g->Storage[4][k];
      EXPECT_EQ(o.PosX[stored], 240);
      // Stored stones go down from y 106 over 132 to 158, while the carried ones below end at the
      // pointer's 120.
      EXPECT_EQ(o.PosY[stored], 80 + 26 * k);
      EXPECT_EQ(o.Depth[stored], 85);
      EXPECT_EQ(o.Depth[f.g->Carried[k]], 95);
      EXPECT_EQ(o.PosY[f.g->Carried[k]], 120 - 26 * (3 - k)) << "carried under the pointer";
    }
  }
}

TEST(Carrying, ANewPressExchangesAgain) {
  PlayFixture f(3);
  f.FillRow(4, 1, 2, 3);
  f.Pointer(240, 120, true);
  f.Carry(4, 5, 6);
  const auto stack = f.g->Carried;
  f.Frames(3);
  f.Pointer(240, 120, false);
  // A frame with the button up separates the presses. The first press swapped once in three
  // frames, so the second brings the original stack back.
  f.Frame();
  f.Pointer(240, 120, true);
  f.Frames(4);
  EXPECT_EQ(f.g->Carried, stack) << "exchanged once by each of the two presses";
}

TEST(Carrying, LeavingTheRowAndComingBackExchangesAgain) {
  PlayFixture f(3);
  f.FillRow(4, 1, 2, 3);
  f.FillRow(5, 7, 8, 9);
  f.Pointer(240, 120, true);
  f.Carry(4, 5, 6);
  const auto stack = f.g->Carried;
  const auto row4 = f.g->Storage[4];
  f.Frames(2);
  EXPECT_EQ(f.g->Carried, row4);
  // Leaving the row is enough to allow another exchange, even though the button is never released.
  f.Pointer(600, 300, true);  // away, still held
  f.Frame();
  f.Pointer(240, 120, true);  // back over row 4
  f.Frames(3);
  EXPECT_EQ(f.g->Carried, stack) << "the second visit exchanged once more";
  const auto row5 = f.g->Storage[5];
  // No frame is spent between the rows here, so the change of row alone must count as a new visit.
  f.Pointer(270, 120, true);  // straight over the neighbouring full row
  f.Frames(3);
  EXPECT_EQ(f.g->Carried, row5);
}

TEST(Carrying, ReleasingOverEmptySpaceKeepsTheStack) {
  PlayFixture f(3);
  f.Pointer(600, 300, true);
  f.Carry(1, 2, 3);
  const auto stack = f.g->Carried;
  f.Frame();
  f.Pointer(610, 310, false);
  f.Frame();
  EXPECT_EQ(f.g->Carried, stack);
  // Stone 3 hangs at the pointer itself, so its x shows that the stack still follows after the
  // release.
  EXPECT_EQ(f.g->Objects.PosX[stack[3]], 610);
}

}  // namespace
}  // namespace mx
