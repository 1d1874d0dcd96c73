// How the window starts and shows the picture, and a point of it: plain values with nothing of
// SDL in them, for the window loop above the platform.
#pragma once

#include <string>

#include "platform/viewport.h"

namespace mx {

// How the window starts and shows the picture.
struct DisplayConfig {
  bool windowed = false;  // a window instead of full screen
  int scale = 0;          // the window's size: scale x 800 x 600; 0: the largest that fits
  Scaling scaling = Scaling::Sharp;
  std::string icon_path;  // a 32-bit BMP for the window's icon; none when empty or unreadable
};

// A note the window lays over the shown picture, outside the game and its picture.
enum class Overlay {
  kNone,
  kPause,        // while paused
  kReplayPause,  // while a replay is paused by Space (its hint names Space)
  kShotSaved,    // for two seconds after F12
};

// A rectangle of the 800 x 600 picture.
struct PictureRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// A point of the 800 x 600 picture.
struct PointerAt {
  int x = 0;
  int y = 0;
};

}  // namespace mx
