// Writing a picture as PNG, for looking at what the generator draws.
#pragma once

#include <string>

#include "assetgen/canvas.h"

namespace mx::assetgen {

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace mx::assetgen
