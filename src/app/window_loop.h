// Playing in a real window: the 33 ms timer, the mouse, the picture on the screen, the sound.
#pragma once

#include <optional>
#include <string>

#include "app/frame_driver.h"
#include "platform/viewport.h"

namespace mx {

struct WindowOptions {
  bool windowed = false;                   // a window instead of full screen
  int scale = 1;                           // the window is scale x 800 x 600
  Scaling scaling = Scaling::Sharp;        // whole multiples, or smooth filling
  std::optional<std::string> record_path;  // write the played input as an input script
  std::string screenshot_dir = ".";        // where F12 saves its pictures
};

// Plays until the game quits or the window is closed; returns the process exit status.
// Without a display prints one clear line to standard error and returns non-zero.
int RunWindowed(GameRun& run, const WindowOptions& options);

}  // namespace mx
