// Times the decisions of the strategy it wraps, for the benchmarks and the strength tool: every
// call on its own (what one tick waits for) and the calls of one stack summed, from the first
// call that chooses a row to the call that chose the field the stack went to. Timing never
// changes a choice.
#pragma once

#include <memory>
#include <vector>

#include "player/play_strategy.h"

namespace mx {

class TimedStrategy final : public PlayStrategy {
 public:
  explicit TimedStrategy(std::unique_ptr<PlayStrategy> inner);
  int RowToTake(const World& g) override;
  int FieldToDropOn(const World& g) override;

  // Milliseconds per stack whose drop was chosen; the stack still being decided is left out.
  const std::vector<double>& per_stack_ms() const { return per_stack_ms_; }
  // The longest single call, in milliseconds.
  double worst_call_ms() const { return worst_call_ms_; }
  // Every call's milliseconds added up.
  double total_ms() const { return total_ms_; }

 private:
  template <typename Choose>
  int Timed(Choose choose);
  void CloseStack();

  std::unique_ptr<PlayStrategy> inner_;
  std::vector<double> per_stack_ms_;
  double stack_ms_ = 0, worst_call_ms_ = 0, total_ms_ = 0;
  bool dropping_ = false;
};

// Median and the value below which `share` of them lie (nearest rank); 0 for none.
double Median(std::vector<double> values);
double Percentile(std::vector<double> values, double share);

}  // namespace mx
