// The lookahead's work per decision is bounded by counts: the most moves a board offers (a full
// storage over an empty board of each layout) stays within the bound, and waiting for a row
// costs no search at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/lookahead_strategy.h"
#include "rules/play_fixture.h"
#include "rules/sliding.h"

namespace mx {
namespace {

using testing::PlayFixture;

// Fourteen full rows, no two alike: every row is a move of its own.
void FillEveryRowDistinct(PlayFixture& f) {
  for (int r = 1; r <= kStorageRows; ++r) f.FillRow(r, 1 + r % 6, 1 + (r / 6) % 6, 1 + r % 5);
}

int OpenTopFields(const World& g) {
  int open = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsTopField(g.Objects, s) && StonesThatFit(g.Objects, s) > 0) ++open;
  }
  return open;
}

void ExpectWithinBound(const SearchWork& w, int game_type) {
  const SearchWork most = LookaheadStrategy::MostWork();
  EXPECT_GT(w.trials, 0) << "type " << game_type;
  EXPECT_LE(w.trials, most.trials) << "type " << game_type;
  EXPECT_LE(w.frames, most.frames) << "type " << game_type;
}

TEST(LookaheadBounds, BusiestBoardsStayWithinTheBound) {
  // Well inside a tick of 33 ms even on a slow, busy machine.
  EXPECT_LE(LookaheadStrategy::MostWork().trials, 150);
  EXPECT_LE(LookaheadStrategy::MostWork().frames, 1000);
  int widest = 0;
  for (int type = 1; type <= kGameTypes; ++type) {
    PlayFixture f(type);
    FillEveryRowDistinct(f);
    widest = std::max(widest, OpenTopFields(*f.g));
    LookaheadStrategy taking;
    const int row = taking.RowToTake(*f.g);
    ASSERT_GE(row, 1) << "type " << type;
    EXPECT_GT(f.g->Storage[row][1], 0) << "type " << type;
    ExpectWithinBound(taking.last_search(), type);

    f.Carry(2, 3, 4);
    LookaheadStrategy dropping;
    const int top = dropping.FieldToDropOn(*f.g);
    EXPECT_TRUE(IsTopField(f.g->Objects, top)) << "type " << type;
    EXPECT_GT(StonesThatFit(f.g->Objects, top), 0) << "type " << type;
    ExpectWithinBound(dropping.last_search(), type);
  }
  // Four rows on every open column, then two follow-up rows for two outcomes: more than the bound
  // on the widest layouts, so the bound is what held them.
  EXPECT_GT(8 * widest + 2, 2 * LookaheadStrategy::MostWork().trials);
}

TEST(LookaheadBounds, WaitingForARowSearchesNothing) {
  PlayFixture f(3);
  LookaheadStrategy lookahead;
  EXPECT_EQ(lookahead.RowToTake(*f.g), 0);
  EXPECT_EQ(lookahead.last_search().trials, 0);
  EXPECT_EQ(lookahead.last_search().frames, 0);
  f.FillRow(9, 1, 2, 3);
  EXPECT_EQ(lookahead.RowToTake(*f.g), 9);
  EXPECT_GT(lookahead.last_search().trials, 0);
}

}  // namespace
}  // namespace mx
