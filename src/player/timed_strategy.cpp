/*
 * Wraps another strategy, passes its choices through unchanged and adds each call's time to the
 * running stack, the total and the worst call. A stack's sum is closed only by the first row
 * request after a drop request.
 */
#include "player/timed_strategy.h"

#include <algorithm>
#include <chrono>

namespace mx {

TimedStrategy::TimedStrategy(std::unique_ptr<PlayStrategy> inner) : inner_(std::move(inner)) {}

int TimedStrategy::RowToTake(const World& g) {
  // Closed before timing, so this call already counts towards the next stack; repeated row
  // requests keep adding to the same one.
  if (dropping_) CloseStack();
  return Timed([&] { return inner_->RowToTake(g); });
}

int TimedStrategy::FieldToDropOn(const World& g) {
  dropping_ = true;
  return Timed([&] { return inner_->FieldToDropOn(g); });
}

template <typename Choose>
int TimedStrategy::Timed(Choose choose) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const int choice = choose();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  stack_ms_ += ms;
  total_ms_ += ms;
  worst_call_ms_ = std::max(worst_call_ms_, ms);
  return choice;
}

void TimedStrategy::CloseStack() {
  per_stack_ms_.push_back(stack_ms_);
  stack_ms_ = 0;
  dropping_ = false;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Rounds down: a share of 0.5 over 4 values picks index 2, the third smallest. A share of 1
  // gives index 4, held to 3 below.
  const size_t rank = static_cast<size_t>(share * static_cast<double>(values.size()));
  return values[std::min(rank, values.size() - 1)];
}

}  // namespace mx
