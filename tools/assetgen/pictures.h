// The thirteen bitmap files the game loads, and how each is drawn.
#pragma once

#include <string>
#include <vector>

#include "assetgen/canvas.h"

namespace mx::assetgen {

enum class KeyColour { Magenta, Black, None };

struct PictureFile {
  const char* path;  // relative to the res folder
  KeyColour key;     // the colour the game leaves out when copying
  Canvas (*draw)();
};

// In the order the game loads them.
const std::vector<PictureFile>& PictureFiles();

// Draws every picture and writes it under `res_dir`, creating the subfolders.
bool WriteAllPictures(const std::string& res_dir, std::string& error);

}  // namespace mx::assetgen
