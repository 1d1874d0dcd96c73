// The searching player: tries every take of a full storage row and every drop of it on a copy of
// the game, then the next take and drop on the best few outcomes, and scores the boards by points
// won, stones on fields of their colour, pairs waiting for a third stone and room in the columns.
#pragma once

#include <memory>

#include "app/play_strategy.h"
#include "app/trial_board.h"

namespace mx {

class LookaheadStrategy final : public PlayStrategy {
 public:
  LookaheadStrategy();
  int RowToTake(const World& g) override;
  int FieldToDropOn(const World& g) override;

 private:
  struct Plan {
    int row = 0;         // storage row to take, 0 for the carried stack
    int top = 0;         // top field to drop it on, 0 for none that fits
    int stone = 0;       // slot of the stack's top stone, to know the plan is still this stack's
    bool taken = false;  // the stack has been seen carried: the next take needs a new plan
  };

  // The best first move for the rows (or, for row 0, the carried stack).
  Plan Search(const World& g, bool carried);
  // The best value of one more take and drop on `after`, or its own value if no row is full.
  double FollowUp(int points_before, int taken_row);

  Plan plan_;
  std::unique_ptr<TrialBoard> base_, first_, second_;
};

}  // namespace mx
