#include "core/char_maps.h"

#include <string_view>

namespace mx {

namespace {

using namespace std::string_view_literals;

// Each font's glyphs in bitmap order: the character at position i is glyph i + 1. A NUL marks a
// glyph that no character reaches.
constexpr std::string_view kSmallGlyphs =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xC4\xD6\xDC"
    ".,;:-_!?"
    "123456789"
    "0"
    "+/\\[]=*"
    " "
    "<>"
    "bcd"sv;

constexpr std::string_view kLargeGlyphs =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "0123456789"
    "\xC4\xD6\xDC"
    "?!.:;=*&\\/"
    "\x80"
    "-_()<>"
    "bcdefghijklmnopqr"
    "\0t\0v\0@,"sv;

static_assert(kSmallGlyphs.size() == 60);
static_assert(kLargeGlyphs.size() == 80);

constexpr CharMap BuildMap(std::string_view glyphs) {
  CharMap map{};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const auto ch = static_cast<unsigned char>(glyphs[i]);
    if (ch != 0) map[ch] = static_cast<uint8_t>(i + 1);
  }
  return map;
}

constexpr CharMap kSmallMap = BuildMap(kSmallGlyphs);
constexpr CharMap kLargeMap = BuildMap(kLargeGlyphs);

}  // namespace

const CharMap& SmallCharMap() {
  return kSmallMap;
}
const CharMap& LargeCharMap() {
  return kLargeMap;
}

}  // namespace mx
