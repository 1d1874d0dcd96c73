// The thirteen bitmap files read at the loading tick.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace mx {

// The pictures loaded at the loading tick, read-only afterwards. Font surfaces are indexed by font
// kind (1..7; 5 is unused); object bitmaps by [BitmapGroup][BitmapIndex].
struct Assets {
  std::array<Surface, 8> Fonts;
  Surface FloorBitmap;
  std::array<std::array<Surface, 21>, 12> BitmapTable;
  bool Loaded = false;
};

// Loads all thirteen in their fixed order and sets their transparent colours. On failure returns
// false with a one-line message naming the file and what is wrong.
bool LoadAssets(Assets& assets, const std::string& resource_dir, std::string& error);

// The paths of the thirteen, in the order they are loaded.
std::vector<std::string> PicturePaths(const std::string& resource_dir);

}  // namespace mx
