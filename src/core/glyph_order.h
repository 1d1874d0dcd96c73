// Which character each glyph of the two bitmap fonts shows, in the fonts' cell order: the
// character at position i is glyph i + 1. The game's character maps and the picture generator
// both read these, so a font's cells and the characters sent to them cannot drift apart.
#pragma once

#include <string_view>

namespace mx {

// Kinds 1, 6 and 7: 7 x 7 glyphs (Windows-1252).
inline constexpr char kSmallGlyphChars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xC4\xD6\xDC"
    ".,;:-_!?"
    "123456789"
    "0"
    "+/\\[]=*"
    " "
    "<>"
    "bcd";
inline constexpr std::string_view kSmallGlyphOrder{kSmallGlyphChars, sizeof kSmallGlyphChars - 1};

// Kinds 2, 3 and 4: 15 x 15 and 30 x 30 glyphs. A NUL marks a glyph that no character reaches.
inline constexpr char kLargeGlyphChars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "0123456789"
    "\xC4\xD6\xDC"
    "?!.:;=*&\\/"
    "\x80"
    "-_()<>"
    "bcdefghijklmnopqr"
    "\0t\0v\0@,";
inline constexpr std::string_view kLargeGlyphOrder{kLargeGlyphChars, sizeof kLargeGlyphChars - 1};

static_assert(kSmallGlyphOrder.size() == 60);
static_assert(kLargeGlyphOrder.size() == 80);

}  // namespace mx
