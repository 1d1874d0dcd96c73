// The per-frame layer of glyph cells and the six font kinds that draw it.
#pragma once

#include <string_view>

#include "core/frame_out.h"

namespace mx {

// The font kinds by their pictures: three 7-pixel small fonts, two 15-pixel ones and a 30-pixel
// one (kind 5 has no picture).
enum FontKind : int {
  kSmallGreen = 1,
  kMediumGreen = 2,
  kLargeChrome = 3,
  kMediumOrange = 4,
  kSmallDarkGreen = 6,
  kSmallWhite = 7,
};

struct FontKindInfo {
  int glyph_size;  // 0 for a kind that is never drawn
  int advance;
  bool large_map;
  bool additive;  // brightness is used
};

FontKindInfo FontKindOf(int kind);

// Glyph number of a Windows-1252 character in the map of `kind`; 0 = no glyph.
int GlyphFor(int kind, unsigned char ch);

// Appends the characters of `text` (Windows-1252); the first lies one advance right of x.
void PutText(FrameOut& out, int x, int y, int kind, int brightness, std::string_view text);

// Empties the layer at the start of a frame.
void ClearTextLayer(FrameOut& out);

}  // namespace mx
