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

// The window's own icon, 64 x 64 with its transparency, as a 32-bit BMP the game loads beside
// its pictures (RES_DIR/miralux3.bmp).
std::vector<uint8_t> EncodeWindowIcon();
bool WriteWindowIcon(const std::string& path, std::string& error);

}  // namespace mx::assetgen
