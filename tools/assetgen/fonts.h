// The six font bitmaps: glyph g in column (g-1)%10, row (g-1)/10, magenta around the ink.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

struct SmallFontStyle {
  Colour top;     // ink colour of the first row
  Colour bottom;  // ink colour of the last row
  Colour shadow;  // the edge round the ink, so it reads on a bright floor or explosion
};

struct LargeFontStyle {
  Colour top;
  Colour middle;
  Colour bottom;
  Colour outline;
};

// 7 x 7 glyphs, 70 x 42.
Canvas DrawSmallFont(const SmallFontStyle& style);
// 15 x 15 glyphs (150 x 120) or 30 x 30 glyphs (300 x 240).
Canvas DrawLargeFont(int glyph_size, const LargeFontStyle& style);

// The styles of the font files.
SmallFontStyle GreenSmallStyle();      // kind 1
SmallFontStyle DarkGreenSmallStyle();  // kind 6
SmallFontStyle PlainSmallStyle();      // kind 7
LargeFontStyle GreenMediumStyle();     // kind 2
LargeFontStyle AmberMediumStyle();     // kind 4
LargeFontStyle SilverLargeStyle();     // kind 3

}  // namespace mx::assetgen
