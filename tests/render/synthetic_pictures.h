// Small pictures made in the test, so a drawn pixel tells where it was copied from.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace mx::testing {

// A font bitmap of rows of ten z x z glyph cells: every pixel of glyph g has the value g, except
// the cell's top-left pixel, which is the transparent magenta.
inline Surface GlyphFont(int z, int rows) {
  Surface font(10 * z, rows * z);
  for (int y = 0; y < font.height(); ++y) {
    for (int x = 0; x < font.width(); ++x) {
      const bool corner = x % z == 0 && y % z == 0;
      font.row(y)[x] = corner ? kMagenta565 : static_cast<uint16_t>(1 + x / z + 10 * (y / z));
    }
  }
  font.SetTransparent(kMagenta565);
  return font;
}

// Every pixel carries its own position, so a copied pixel shows which source pixel it was.
inline uint16_t Code(int x, int y) {
  return static_cast<uint16_t>(1 + x + 128 * y);
}

inline Surface CodedPicture(int width, int height) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.row(y)[x] = Code(x, y);
  }
  return picture;
}

inline Surface SolidPicture(int width, int height, uint16_t colour) {
  Surface picture(width, height);
  picture.Fill(colour);
  return picture;
}

inline int CountNonBlack(const Surface& s, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += s.at(x, y) != 0;
  }
  return n;
}

}  // namespace mx::testing
