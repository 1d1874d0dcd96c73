// Playing in a real window: the 33 ms timer, the mouse, the picture on the screen, the sound.
#pragma once

#include <optional>
#include <string>

#include "app/frame_driver.h"
#include "platform/viewport.h"

namespace mx {

struct WindowOptions {
  bool windowed = false;                   // a window instead of full screen
  int scale = 0;                           // the window is scale x 800 x 600; 0: as large as fits
  Scaling scaling = Scaling::Sharp;        // how the picture fills the screen
  bool scaling_given = false;              // --scaling outranks the kept settings
  bool lang_given = false;                 // --lang too
  std::optional<std::string> record_path;  // write the played input as an input script
  std::optional<std::string> replay_path;  // watch this input script instead of playing
  std::optional<std::string> autoplay;     // the computer player's strategy: a demo
  std::optional<std::string> dump_path;    // the game state as JSON at the end
  bool seed_given = false;                 // --seed outranks a replayed script's seed
  std::string screenshot_dir = ".";        // where F12 saves its pictures
  // The player's kept settings (none with --fresh); a replay neither reads nor writes them.
  std::optional<std::string> settings_path;
};

// Plays until the game quits or the window is closed (a replay also ends with its recording, or
// with Esc); writes the dump, if asked for, at the end; returns the process exit status.
// Without a display prints one clear line to standard error and returns non-zero.
int RunWindowed(GameRun& run, const WindowOptions& options);

}  // namespace mx
