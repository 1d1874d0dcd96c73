// What the headers of a BMP file must say before anything trusts its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mx {

// The game's largest picture (the explosions, 450 x 2100 at 24 bits) is 2.8 MB; nothing larger
// than these limits is read or decoded, so a hostile file cannot make the game take gigabytes.
constexpr int kMaxBmpSide = 4096;
constexpr int64_t kMaxBmpPixels = int64_t(1) << 21;
constexpr size_t kMaxBmpFileBytes = size_t(4) << 20;

// Checks signature, sizes, dimensions, pixel format, palette and pixel rows against the real
// size of the file. When the headers lie returns false with a short reason.
bool CheckBmpHeaders(const uint8_t* data, size_t size, std::string& reason);

}  // namespace mx
