// One whole game played by a computer player through the frame driver: the game type chosen in
// the menu, START, play until the storage is full, the name entered and confirmed.
#pragma once

#include <cstdint>

#include "app/frame_driver.h"
#include "player/computer_player.h"

namespace mx {

struct PlayedGame {
  bool finished = false;  // the game ended and, if it earned a place, its entry was confirmed
  int32_t points = 0;     // when the storage ran full
  int32_t place = 0;      // in the winners table, 0 for none
  int64_t ticks = 0;      // from the first tick to the end of the game's entry
};

// Ticks `driver` from where its run stands, handing the player's events to the mouse handlers
// before every tick, until the game the player starts has ended and been entered, or `max_ticks`
// have passed.
PlayedGame PlayOneGame(FrameDriver& driver, World& world, Platform& platform,
                       ComputerPlayer& player, int64_t max_ticks);

}  // namespace mx
