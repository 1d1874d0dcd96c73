// What the headers of a BMP file must say before anything trusts its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mx {

// The largest side of a picture, and the largest file such a picture can need.
constexpr int kMaxBmpSide = 16384;
constexpr size_t kMaxBmpFileBytes = size_t(kMaxBmpSide) * kMaxBmpSide * 4 + (size_t(1) << 20);

// Checks signature, sizes, dimensions, pixel format, palette and pixel rows against the real
// size of the file. When the headers lie returns false with a short reason.
bool CheckBmpHeaders(const uint8_t* data, size_t size, std::string& reason);

}  // namespace mx
