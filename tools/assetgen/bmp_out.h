// Writing pictures as uncompressed 24-bit BMP files, the format the game loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/canvas.h"

namespace mx::assetgen {

std::vector<uint8_t> EncodeBmp24(const Canvas& canvas);

// Writes `bytes` as the whole file at `path`.
bool WriteFileBytes(const std::vector<uint8_t>& bytes, const std::string& path, std::string& error);

// Writes the file, creating missing folders on the way.
bool WriteBmp24(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace mx::assetgen
