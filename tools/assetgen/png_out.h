// Writing a picture as PNG, for looking at what the generator draws.
#pragma once

#include <cstdint>
#include <string>

#include "assetgen/canvas.h"

namespace mx::assetgen {

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error);

// Rows of packed 8-bit RGB (or RGBA with `alpha`), one after the other.
bool WritePngPixels(const uint8_t* pixels, int width, int height, bool alpha,
                    const std::string& path, std::string& error);

}  // namespace mx::assetgen
