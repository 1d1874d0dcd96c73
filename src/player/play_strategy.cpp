/*
 * Matches a name exactly against the known strategies and builds the one it names.
 */
#include "player/play_strategy.h"

#include <array>

#include "player/greedy_strategy.h"
#include "player/lookahead_strategy.h"

namespace mx {

namespace {

// A name added here needs its branch in MakePlayStrategy too, or that returns nullptr for it.
constexpr std::array<std::string_view, 2> kNames = {"greedy", "lookahead"};

}  // namespace

std::unique_ptr<PlayStrategy> MakePlayStrategy(std::string_view name) {
  if (name == "greedy") return std::make_unique<GreedyStrategy>();
  if (name == "lookahead") return std::make_unique<LookaheadStrategy>();
  return nullptr;
}

std::span<const std::string_view> PlayStrategyNames() {
  return kNames;
}

}  // namespace mx
