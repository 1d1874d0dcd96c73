// The quick player: takes the leftmost full storage row and drops it on the top field where most
// of it lands, preferring a column whose stone below the landing matches the stack's bottom.
#pragma once

#include "player/play_strategy.h"

namespace mx {

class GreedyStrategy final : public PlayStrategy {
 public:
  int RowToTake(const World& g) override;
  int FieldToDropOn(const World& g) override;
};

}  // namespace mx
