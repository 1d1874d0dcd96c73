// The two character maps of the bitmap fonts: Windows-1252 byte to glyph number (0 = no glyph).
#pragma once

#include <array>
#include <cstdint>

namespace mx {

using CharMap = std::array<uint8_t, 256>;

// Kinds 1, 6 and 7: 7 x 7 glyphs, numbers up to 60.
const CharMap& SmallCharMap();
// Kinds 2, 3 and 4: 15 x 15 and 30 x 30 glyphs, numbers up to 80.
const CharMap& LargeCharMap();

}  // namespace mx
