// The hand-drawn 7 x 7 letters of the small fonts: '#' is ink, anything else is empty.
#pragma once

#include <array>
#include <string_view>

namespace mx::assetgen {

using SmallGlyph = std::array<std::string_view, 7>;

// The rows of the character's glyph; nullptr for a character the small fonts do not draw.
const SmallGlyph* SmallGlyphFor(unsigned char ch);

}  // namespace mx::assetgen
