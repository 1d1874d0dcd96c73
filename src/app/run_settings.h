// What one run of the program is told from outside: where its files are and how it is seeded.
#pragma once

#include <cstdint>
#include <string>

#include "app/start_values.h"

namespace mx {

struct RunSettings {
  // Relative to the game directory by default.
  std::string ResourceDir = "res";
  std::string ScoreFilePath = "vodid.dat";
  // Resolved before the first tick (from --seed, the input script, or the clock), so a tick never
  // reads the clock.
  uint64_t Seed = 0;
  // What the loading tick starts the game with (the start values of the game unless the
  // player's kept settings or a script's start line say otherwise).
  StartValues Start;
  // Runs that look at no picture may leave the floor light and the picture out; both only read
  // the world, so the game plays the same.
  bool DrawPictures = true;
};

}  // namespace mx
