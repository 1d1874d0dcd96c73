// What a computer player decides while a game runs: which storage row to take and where to drop
// the carried stack. A strategy only reads the game; the hand that moves the pointer is the
// computer player (app/computer_player.h).
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/world.h"

namespace mx {

class PlayStrategy {
 public:
  virtual ~PlayStrategy() = default;
  // Nothing is carried: the storage row to take next, 0 to wait.
  virtual int RowToTake(const World& g) = 0;
  // A stack is carried: the top field to drop it on, 0 to wait.
  virtual int FieldToDropOn(const World& g) = 0;
};

// "greedy" or "lookahead"; nullptr for any other name.
std::unique_ptr<PlayStrategy> MakePlayStrategy(std::string_view name);

// The names MakePlayStrategy knows, the first being the default.
std::span<const std::string_view> PlayStrategyNames();

}  // namespace mx
