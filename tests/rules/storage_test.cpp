// The storage's countdown, refill, choice of the next row, shrink steps and bonus, and its numbers.
#include "rules/storage.h"

#include <gtest/gtest.h>

#include "core/text_layer.h"
#include "play_fixture.h"

namespace mx {
namespace {

using testing::PlayFixture;

// A cell holds the slot number of its stone, or 0 when empty; cells count from 1 to 3.
bool RowFull(const World& g, int r) {
  return g.Storage[r][1] > 0 && g.Storage[r][2] > 0 && g.Storage[r][3] > 0;
}

TEST(Storage, FirstRefillInFrame131WithStonesShadowsAndCue) {
  PlayFixture f(3);
  // The countdown reaches 0 in frame 130, but the refill waits for the next frame.
  f.Frames(130);
  EXPECT_FALSE(RowFull(*f.g, 1));
  EXPECT_EQ(f.g->RowCountdown[1], 0);
  EXPECT_FALSE(f.CuePlayed(18));
  f.Frame();
  ASSERT_TRUE(RowFull(*f.g, 1));
  EXPECT_TRUE(f.CuePlayed(18));
  // The pan follows the row's x: 150 of 800 gives 750, less 2000 is -1250.
  EXPECT_EQ(f.out.SoundsPlayed[0].pan, 150 * 4000 / 800 - 2000);
  EXPECT_EQ(f.g->ActiveRow, 2);
  EXPECT_EQ(f.g->RowCountdown[2], 129) << "shrunk at frame 101, not yet counted";
  const ObjectTable& o = f.g->Objects;
  for (int k = 1; k <= 3; ++k) {
    const int s = f.g->Storage[1][k];
    EXPECT_EQ(s, 900 - k) << "the first spawns of a frame come from 899 down";
    EXPECT_EQ(o.BitmapGroup[s], 4);
    EXPECT_EQ(o.BitmapIndex[s], 3);
    EXPECT_EQ(o.PosX[s], 150);
    EXPECT_EQ(o.PosY[s], 80 + 26 * k);
    EXPECT_EQ(o.Depth[s], 85);
    EXPECT_EQ(o.State[s], 1);
    // The slot after a cell's own is its shadow, with state 2 under a stone and 1 under an empty
    // cell.
    EXPECT_EQ(o.State[StorageCellSlot(1, k) + 1], 2) << "shadow of cell " << k;
    EXPECT_EQ(o.State[StorageCellSlot(2, k) + 1], 1);
  }
}

TEST(Storage, StoneColoursAreDrawnForCellOneTwoThree) {
  PlayFixture f(3, 99);
  f.Frames(130);
  // Copied just before the refill, the generator repeats the draws to come. An extra draw ahead of
  // the colours, or another order of the cells, would break the match.
  Rng copy = f.g->Random;
  f.Frame();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(f.g->Objects.Variant[f.g->Storage[1][k]], copy.Between(1, 6)) << "cell " << k;
  }
}

TEST(Storage, ChosenRowCountsFromTheNextFrameOn) {
  PlayFixture f(3);
  // Row 2 is chosen in frame 131 with 129 and first counted in frame 132, so it stands at 0 after
  // frame 260.
  f.Frames(131 + 129);
  EXPECT_EQ(f.g->RowCountdown[2], 0);
  EXPECT_FALSE(RowFull(*f.g, 2));
  f.Frame();
  EXPECT_TRUE(RowFull(*f.g, 2)) << "chosen with 129 in frame 131, filled 130 frames later";
  EXPECT_EQ(f.g->ActiveRow, 3);
}

// The step count is a total since the fresh board, not an addition to the case before.
struct ShrinkCase {
  int steps;
  int countdown_start;
  int points;
};

// The shrink step alone, from a fresh board: first at its 101st call, then every 201.
TEST(Storage, ShrinkStepsAndRefillBonusFollowTheirTimer) {
  // The start value drops at steps 101, 302, 503 and so on. The 11th drop, at 101 + 10 * 201 =
  // 2111, reaches 119 and gives 100 points; the 21st, at 4121, reaches 109 and adds 200.
  const ShrinkCase cases[] = {
      {100, 130, 0},  {101, 129, 0},    {301, 129, 0},    {302, 128, 0},    {503, 127, 0},
      {2110, 120, 0}, {2111, 119, 100}, {4120, 110, 100}, {4121, 109, 300},
  };
  PlayFixture f(3);
  int done = 0;
  for (const ShrinkCase& c : cases) {
    for (; done < c.steps; ++done) {
      ClearTextLayer(f.out);
      // Called without the frame driver, so no row counts or fills and the points can come from
      // the bonus alone.
      StepShrink(*f.g, f.out);
    }
    SCOPED_TRACE("after " + std::to_string(c.steps) + " steps");
    EXPECT_EQ(f.g->CountdownStart, c.countdown_start);
    EXPECT_EQ(f.g->Points, c.points);
  }
  EXPECT_TRUE(f.g->BonusGiven[1]);
  EXPECT_TRUE(f.g->BonusGiven[2]);
  EXPECT_FALSE(f.g->BonusGiven[3]);
  EXPECT_EQ(f.g->FloatingTexts[1].Text, "100 AUFF\xDCLLBONUS");
  EXPECT_EQ(f.g->FloatingTexts[1].X, 200);
  EXPECT_EQ(f.g->FloatingTexts[1].Y, 160);
  EXPECT_EQ(f.g->FloatingTexts[1].FontKind, 2);
  EXPECT_EQ(f.g->FloatingTexts[2].Text, "200 AUFF\xDCLLBONUS");
  EXPECT_TRUE(f.out.SoundCues[16].Flag);
}

TEST(Storage, WaitingRowsFollowTheStartValueTheCountingRowDoesNot) {
  PlayFixture f(3);
  f.Frames(100);
  EXPECT_EQ(f.g->RowCountdown[1], 30);
  f.Frame();
  EXPECT_EQ(f.g->CountdownStart, 129);
  // Its own count takes it from 30 to 29; the new start value must not reach the row that is
  // counting.
  EXPECT_EQ(f.g->RowCountdown[1], 29);
  for (int r = 2; r <= 14; ++r) EXPECT_EQ(f.g->RowCountdown[r], 129) << "row " << r;
}

TEST(Storage, StartValueOneStaysAndFillsARowEverySecondFrameUntilFull) {
  PlayFixture f(3);
  f.g->CountdownStart = 1;
  for (int r = 1; r <= 14; ++r) f.g->RowCountdown[r] = 1;
  f.g->ShrinkTimer = 0;  // a shrink step in every frame must change nothing
  for (int frame = 1; frame <= 27; ++frame) {
    f.Frame();
    // Row n fills in frame 2n: one frame counts 1 down to 0, the next refills. In frame 1 this
    // looks at row 0, which has to read as empty.
    ASSERT_EQ(RowFull(*f.g, frame / 2), frame >= 2) << "frame " << frame;
    ASSERT_FALSE(RowFull(*f.g, frame / 2 + 1)) << "frame " << frame;
    ASSERT_FALSE(f.g->GameOver) << "frame " << frame;
  }
  EXPECT_EQ(f.g->CountdownStart, 1);
  EXPECT_EQ(f.g->RowCountdown[14], 0);
  f.Frame();
  EXPECT_TRUE(RowFull(*f.g, 14));
  EXPECT_TRUE(f.g->GameOver);
  // One past the last row, as no empty row is left to choose.
  EXPECT_EQ(f.g->ActiveRow, 15);
  EXPECT_TRUE(f.CuePlayed(17));
  EXPECT_TRUE(f.CuePlayed(18));
  const mx::TextPut* full = f.FindText("LAGER VOLL !");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->x, 430);
  EXPECT_EQ(full->y, 176) << "drawn after its first rise of 4 px";
  EXPECT_EQ(full->kind, 1);

  // Fourteen full rows of three, so 42 stones.
  const int stones = f.CountObjects(4, 3);
  f.Frames(5);
  EXPECT_EQ(f.CountObjects(4, 3), stones) << "nothing refills after the end";
  EXPECT_TRUE(f.HasText("GAME OVER"));
}

// Rows 1 and 2 full, row 3 counting: the emptied row 1 comes before rows 4..14.
TEST(Storage, TakenRowIsChosenBeforeHigherWaitingRows) {
  PlayFixture f(3);
  f.Frames(261);
  ASSERT_TRUE(RowFull(*f.g, 2));
  ASSERT_EQ(f.g->ActiveRow, 3);
  f.Pointer(150, 140, true);
  f.Frame();
  ASSERT_GT(f.g->Carried[1], 0);
  // An emptied row goes back to the current start value and waits, while row 3 keeps counting.
  EXPECT_EQ(f.g->RowCountdown[1], 129);
  f.Pointer(600, 500, false);
  // Row 3 had 129 when chosen in frame 261; the pick-up frame and these 128 bring it to 0, and the
  // next frame fills it.
  f.Frames(128);
  EXPECT_FALSE(RowFull(*f.g, 3));
  f.Frame();
  EXPECT_TRUE(RowFull(*f.g, 3));
  EXPECT_EQ(f.g->ActiveRow, 1);
  // The second shrink, in frame 302, lowered the waiting rows from 129 to 128. Row 1 was chosen in
  // this very frame and has not counted yet.
  EXPECT_EQ(f.g->RowCountdown[1], 128);
  EXPECT_EQ(f.g->RowCountdown[4], 128);
}

TEST(Storage, NumbersUnderTheRowsShiftByTheirDigits) {
  PlayFixture f(3);
  // Element 0 is unused. Row 6 gets a four-digit value, the first that is too long to be drawn.
  const int values[] = {0, 7, 0, 42, 130, 999, 1000, 5, 5, 5, 5, 5, 5, 5, 5};
  for (int r = 1; r <= 14; ++r) f.g->RowCountdown[r] = values[r];
  ClearTextLayer(f.out);
  DrawStorage(*f.g, f.out);
  const auto& t = f.out.TextsPut;
  ASSERT_EQ(t.size(), 14u) << "heading and 13 numbers; 1000 is not drawn";
  EXPECT_EQ(t[0].text, "STEINELAGER");
  EXPECT_EQ(t[0].x, 130);
  EXPECT_EQ(t[0].y, 80);
  EXPECT_EQ(t[0].kind, 1);
  struct Expected {
    int index;
    const char* text;
    int x;
  };
  // One, two and three digits start 10, 14 and 20 left of the row's centre: 42 in row 3 starts at
  // 210 - 14 = 196. Index 6 is row 7, since row 6 left no text.
  const Expected expected[] = {{1, "7", 140},   {2, "0", 170},   {3, "42", 196},
                               {4, "130", 220}, {5, "999", 250}, {6, "5", 320}};
  for (const Expected& e : expected) {
    EXPECT_EQ(t[e.index].text, e.text);
    EXPECT_EQ(t[e.index].x, e.x) << e.text;
    EXPECT_EQ(t[e.index].y, 180);
  }
}

}  // namespace
}  // namespace mx
