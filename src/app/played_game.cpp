#include "app/played_game.h"

#include "core/screen_states.h"

namespace mx {

PlayedGame PlayOneGame(FrameDriver& driver, World& world, Platform& platform,
                       ComputerPlayer& player, int64_t max_ticks) {
  PlayedGame played;
  bool started = false, over = false, entry = false;
  while (played.ticks < max_ticks) {
    for (const InputEvent& e : player.Events(world)) DeliverInputEvent(world, e);
    if (!driver.Tick(platform).ok) return played;
    ++played.ticks;
    if (!started) {
      started = world.GameRunning && !world.GameOver;
      continue;
    }
    if (!over) {
      if (!world.GameOver) continue;
      over = true;
      played.points = world.Points;
      // The entry screen comes in the next frame for a result above the fifth place.
      entry = world.Scores.WinnerPoints[world.GameType][kPlaces] < world.Points;
      if (!entry) break;
      continue;
    }
    if (world.ScreenState == kEntryScreen) {
      played.place = world.EntryPlace;
    } else if (!world.GameRunning) {
      break;  // ENTER stored the name and built a new board
    }
  }
  played.finished = over && (!entry || (played.place > 0 && !world.GameRunning));
  return played;
}

}  // namespace mx
