// The lookahead's work per decision is bounded by counts: the most moves a board offers (a full
// storage over an empty board of each layout) stays within the bound, and waiting for a row
// costs no search at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "player/lookahead_strategy.h"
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

struct Bounded {
  const char* name;
  SearchLimits limits;
};

void ExpectWithinBound(const SearchWork& w, const Bounded& b, int game_type) {
  const SearchWork most = LookaheadStrategy::MostWork(b.limits);
  EXPECT_GT(w.trials, 0) << b.name << " type " << game_type;
  EXPECT_LE(w.trials, most.trials) << b.name << " type " << game_type;
  EXPECT_LE(w.frames, most.frames) << b.name << " type " << game_type;
}

TEST(LookaheadBounds, BusiestBoardsStayWithinTheBound) {
  // The game's own limits sit well inside a tick of 33 ms even on a slow, busy machine; the
  // tight ones make each count run out first, the frames in the middle of the follow-ups.
  EXPECT_LE(LookaheadStrategy::MostWork().trials, 150);
  EXPECT_LE(LookaheadStrategy::MostWork().frames, 1000);
  const Bounded cases[] = {
      {"the game's own", {}},
      {"few moves", {.first_trials = 6, .follow_up_trials = 3}},
      {"few frames", {.settle_frames = 8, .frame_budget = 120}},
      {"no moves to spare", {.first_trials = 0, .follow_up_trials = 0}},
  };
  int widest = 0;
  for (const Bounded& b : cases) {
    for (int type = 1; type <= kGameTypes; ++type) {
      PlayFixture f(type);
      FillEveryRowDistinct(f);
      widest = std::max(widest, OpenTopFields(*f.g));
      LookaheadStrategy taking(b.limits);
      const int row = taking.RowToTake(*f.g);
      ASSERT_GE(row, 1) << b.name << " type " << type;
      EXPECT_GT(f.g->Storage[row][1], 0) << b.name << " type " << type;
      ExpectWithinBound(taking.last_search(), b, type);

      f.Carry(2, 3, 4);
      LookaheadStrategy dropping(b.limits);
      const int top = dropping.FieldToDropOn(*f.g);
      EXPECT_TRUE(IsTopField(f.g->Objects, top)) << b.name << " type " << type;
      EXPECT_GT(StonesThatFit(f.g->Objects, top), 0) << b.name << " type " << type;
      ExpectWithinBound(dropping.last_search(), b, type);
    }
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
