// The searching player: tries every take of a full storage row and every drop of it on a copy of
// the game, then the next take and drop on the best few outcomes, and scores the boards by points
// won, stones on fields of their colour, pairs waiting for a third stone and room in the columns.
// A decision's work is bounded by counts (moves tried, frames simulated), never by the clock, so
// that a seeded game plays the same on every machine and no decision stalls a tick.
#pragma once

#include <memory>

#include "player/play_strategy.h"
#include "player/trial_board.h"

namespace mx {

// What one search cost: moves tried on a copy (a take and a drop, or a drop) and frames stepped.
struct SearchWork {
  int trials = 0;
  int frames = 0;
};

// The bounds of one decision. A full storage over a wide open board has the most moves: fewer
// rows are tried there, one at the least, and past the bound only the roomiest columns. A stack
// comes to rest within a column's height of frames and a few chained explosions (21 frames at
// most in long seeded games); the frames left when the first moves are done go to the follow-ups
// in turn.
struct SearchLimits {
  int first_trials = 64;
  int follow_up_trials = 32;  // for each outcome followed
  int settle_frames = 40;     // for each trial
  int frame_budget = 800;     // all trials together, half of it for the first moves
};

class LookaheadStrategy final : public PlayStrategy {
 public:
  explicit LookaheadStrategy(const SearchLimits& limits = {});
  int RowToTake(const World& g) override;
  int FieldToDropOn(const World& g) override;

  // The work of the latest search; a call that kept its plan searched nothing.
  const SearchWork& last_search() const { return work_; }
  // The most any search within `limits` may cost, whatever the board and the storage hold.
  static SearchWork MostWork(const SearchLimits& limits = {});

 private:
  struct Plan {
    int row = 0;         // storage row to take, 0 for the carried stack
    int top = 0;         // top field to drop it on, 0 for none that fits
    int stone = 0;       // slot of the stack's top stone, to know the plan is still this stack's
    bool taken = false;  // the stack has been seen carried: the next take needs a new plan
  };

  // The best first move for the rows (or, for row 0, the carried stack).
  Plan Search(const World& g, bool carried);
  // The best value of one more take and drop on the first trial's board, or its own value if no
  // row is full; takes the frames it steps from `frames`.
  double FollowUp(int points_before, int taken_row, int& frames);
  // Copies `from` into `to`, takes `row` (none for 0), drops on `top` and settles within what is
  // left of `frames`, counting the work.
  void Try(const TrialBoard& from, TrialBoard& to, int row, int top, int& frames);

  SearchLimits limits_;
  Plan plan_;
  SearchWork work_;
  std::unique_ptr<TrialBoard> base_, first_, second_;
};

}  // namespace mx
