/*
 * Inverts the two glyph orders into byte-indexed tables at compile time.
 */
#include "core/char_maps.h"

#include <string_view>

#include "core/glyph_order.h"

namespace mx {

namespace {

constexpr CharMap BuildMap(std::string_view glyphs) {
  CharMap map{};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // A signed 0xC4 would be a negative index.
    const auto ch = static_cast<unsigned char>(glyphs[i]);
    // 'A' at position 0 becomes 1, leaving 0 for "no glyph"; NUL placeholders use up a number but
    // stay unmapped.
    if (ch != 0) map[ch] = static_cast<uint8_t>(i + 1);
  }
  return map;
}

constexpr CharMap kSmallMap = BuildMap(kSmallGlyphOrder);
constexpr CharMap kLargeMap = BuildMap(kLargeGlyphOrder);

}  // namespace

const CharMap& SmallCharMap() {
  return kSmallMap;
}
const CharMap& LargeCharMap() {
  return kLargeMap;
}

}  // namespace mx
