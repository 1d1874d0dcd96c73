// A full object table: a refill waits until three slots are free, an explosion without a slot
// still frees and scores its stone, and the board's own slots are never handed out.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "rules/groups.h"

namespace mx {
namespace {

using testing::PlayFixture;

// Fills every free transient slot but `spare` of the lowest ones with objects nothing draws.
void FillTable(World& g, int spare) {
  for (int s = kSlotCount - 1; s > g.BoardEnd + spare; --s) {
    if (g.Objects.InUse[s] > 0) continue;
    g.Objects.InUse[s] = 1;
    g.Objects.BitmapGroup[s] = 11;
  }
}

void ExpectBoardEndIntact(const World& g) {
  const int last = g.BoardEnd;
  EXPECT_EQ(g.Objects.InUse[last], 1);
  EXPECT_EQ(g.Objects.BitmapGroup[last], 4);
  EXPECT_EQ(g.Objects.BitmapIndex[last], 2) << "the last field's shadow";
  EXPECT_EQ(g.Objects.Depth[last], 80);
}

TEST(SlotShortage, RefillWaitsForThreeFreeSlots) {
  PlayFixture f(3);
  FillTable(*f.g, 2);
  f.g->RowCountdown[1] = 0;
  const uint64_t random_before = f.g->Random.state();
  f.Frames(3);
  EXPECT_EQ(f.g->Storage[1][1] + f.g->Storage[1][2] + f.g->Storage[1][3], 0);
  EXPECT_EQ(f.g->RowCountdown[1], 0);
  EXPECT_EQ(f.g->ActiveRow, 1);
  EXPECT_FALSE(f.CuePlayed(18));
  EXPECT_EQ(f.g->Random.state(), random_before) << "no colours drawn for a refill not made";
  EXPECT_EQ(f.g->Objects.InUse[f.g->BoardEnd + 1], 0);
  EXPECT_EQ(f.g->Objects.InUse[f.g->BoardEnd + 2], 0);
  ExpectBoardEndIntact(*f.g);

  f.g->Objects.InUse[kSlotCount - 1] = 0;
  f.Frame();
  EXPECT_EQ(f.g->Storage[1][1], kSlotCount - 1);
  EXPECT_EQ(f.g->Storage[1][2], f.g->BoardEnd + 2);
  EXPECT_EQ(f.g->Storage[1][3], f.g->BoardEnd + 1);
  EXPECT_EQ(f.g->ActiveRow, 2);
  EXPECT_TRUE(f.CuePlayed(18));
}

TEST(SlotShortage, ExplosionWithoutASlotStillFreesAndScores) {
  PlayFixture f(1);
  f.Place({346, 498, 2});
  f.Place({346, 474, 2});
  f.Place({346, 450, 2});
  FillTable(*f.g, 0);
  f.Frame();
  EXPECT_EQ(f.g->Points, 9);
  EXPECT_EQ(f.g->Kills, 1);
  EXPECT_EQ(f.CountObjects(4, 3), 0);
  EXPECT_EQ(f.CountObjects(8, 1), 0);
  EXPECT_TRUE(f.CuePlayed(4));
  EXPECT_EQ(f.g->Objects.HeldStone[f.FieldAt(346, 498)], 0);
  ExpectBoardEndIntact(*f.g);
}

TEST(SlotShortage, SpawnsReturnNoSlotWhenTheTableIsFull) {
  PlayFixture f(3);
  FillTable(*f.g, 0);
  f.g->SpawnCursor = kSlotCount;
  EXPECT_EQ(SpawnStone(*f.g, 10, 10, 1), 0);
  EXPECT_EQ(SpawnExplosion(*f.g, f.out, 10, 10, 1), 0);
  EXPECT_EQ(f.g->ShakeCountdown, 2);
  ExpectBoardEndIntact(*f.g);
}

}  // namespace
}  // namespace mx
