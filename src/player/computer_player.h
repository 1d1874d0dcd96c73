// The computer player: it reads the game and makes the mouse events of the next tick, as a person
// would, through the whole loop: the game type in the menu, START, taking rows and dropping them
// as its strategy decides, the name on the highscore screen and ENTER, START again. It never
// writes the game; the caller hands the events to the mouse handlers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/input.h"
#include "core/world.h"
#include "player/play_strategy.h"

namespace mx {

// The name spelled on the highscore screen, as far as the name field holds it.
constexpr std::string_view kComputerName = "COMPUTER";

class ComputerPlayer {
 public:
  explicit ComputerPlayer(std::unique_ptr<PlayStrategy> strategy);

  // The game type chosen in the menu before every START; 0 keeps whichever is chosen.
  void ChooseGameType(int game_type) { game_type_ = game_type; }

  // The events for the next tick: the pointer moves first with the button up, and the button goes
  // down only once the pointer is there; a click is a press, its release and the click.
  std::vector<InputEvent> Events(const World& g);

 private:
  std::unique_ptr<PlayStrategy> strategy_;
  int game_type_ = 0;
};

// A computer player with the strategy of that name (see PlayStrategyNames); nullptr if unknown.
std::unique_ptr<ComputerPlayer> MakeComputerPlayer(std::string_view strategy_name);

// The greedy player's events for the next tick; it keeps nothing between ticks.
std::vector<InputEvent> ComputerPlayerEvents(const World& g);

}  // namespace mx
