// What must hold after every tick of any game, checked by the soak and the computer-player test.
#pragma once

#include <array>
#include <string>

#include "core/world.h"

namespace mx {

// Each stone lies in exactly one place: a full storage row, the carried stack or one field; every
// storage row is wholly full or wholly empty. Returns the first fault, empty if none.
std::string StoneBookkeepingFault(const World& g);

// The checks that need the ticks before: explosions freed in time, points never falling within a
// game, and every slot reference in range.
class WorldWatch {
 public:
  std::string Check(const World& g);
  std::string TypesSeen() const;

 private:
  std::array<int, kSlotCount + 1> explosion_age_{};
  std::array<bool, kGameTypes + 1> types_seen_{};
  bool in_game_ = false;
  int32_t points_ = 0;
};

}  // namespace mx
