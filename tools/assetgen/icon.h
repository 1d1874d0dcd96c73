// The desktop icon: three stones on a glowing field of the board, on a rounded dark tile, with
// transparent corners. Drawn at every size the hicolor theme asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mx::assetgen {

// `size` x `size` pixels, RGBA, row by row.
std::vector<uint8_t> DrawIcon(int size);

// Writes DIR/<n>x<n>/apps/miralux3.png for n = 16, 32, 48, 64, 128, 256.
bool WriteIcons(const std::string& dir, std::string& error);

}  // namespace mx::assetgen
