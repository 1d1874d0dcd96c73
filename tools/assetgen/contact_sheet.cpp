/*
 * Draws every picture afresh and pastes them side by side on one sheet, each under a label written
 * with one of the drawn fonts. Pictures are addressed by their position in PictureFiles(), so the
 * placement table depends on that order. The last pastes repeat two pictures through a colour
 * filter.
 */
#include "assetgen/contact_sheet.h"

#include <algorithm>
#include <string_view>

#include "assetgen/glyph_cells.h"
#include "assetgen/pictures.h"

namespace mx::assetgen {

namespace {

constexpr Rgb kSheetBack{40, 40, 48};

// Compares after cutting to 5/6/5 bits, so it also finds colours that only become the key on a
// 16-bit display: (7, 3, 7) counts as black.
bool IsKey(Rgb p, KeyColour key) {
  const int r = p.r >> 3, g = p.g >> 2, b = p.b >> 3;
  if (key == KeyColour::Black) return r == 0 && g == 0 && b == 0;
  if (key == KeyColour::Magenta) return r == 31 && g == 0 && b == 31;
  return false;
}

// Left-out pixels show as a checkerboard, so the key colour is visible.
void PasteScaled(Canvas& sheet, const Canvas& pic, KeyColour key, int left, int top, int scale,
                 Colour (*filter)(Colour) = nullptr) {
  // Walks the enlarged pixels and divides back to the source, so each source pixel becomes a scale
  // x scale block. The checkerboard is counted in sheet pixels and keeps its 4-pixel squares at
  // any scale. The key is tested before the filter, which could otherwise move a colour onto it or
  // off it.
  for (int y = 0; y < pic.height() * scale; ++y)
    for (int x = 0; x < pic.width() * scale; ++x) {
      if (!sheet.Contains(left + x, top + y)) continue;
      Rgb p = pic.at(x / scale, y / scale);
      if (IsKey(p, key))
        p = ((x / 4 + y / 4) % 2) ? Rgb{70, 70, 80} : Rgb{95, 95, 105};
      else if (filter)
        p = ToRgb(filter(ToColour(p)));
      sheet.at(left + x, top + y) = p;
    }
}

// Searches the cell table for each character and copies its glyph at double size, 16 pixels per
// character. Glyphs lie ten to a row, 7 pixels apart, and count from 1: glyph 12 is at (7, 7). A
// space or a character without a cell just leaves a gap.
void Label(Canvas& sheet, const Canvas& font, int x, int y, std::string_view text) {
  const SmallCells& cells = SmallFontCells();
  for (size_t k = 0; k < text.size(); ++k) {
    const unsigned char ch = static_cast<unsigned char>(text[k]);
    for (int g = 1; g <= kSmallGlyphCount; ++g) {
      if (cells[g] != ch || ch == ' ') continue;
      const int gx = (g - 1) % 10 * 7, gy = (g - 1) / 10 * 7;
      for (int j = 0; j < 14; ++j)
        for (int i = 0; i < 14; ++i) {
          const Rgb p = font.at(gx + i / 2, gy + j / 2);
          if (!IsKey(p, KeyColour::Magenta) && sheet.Contains(x + 16 * int(k) + i, y + j))
            sheet.at(x + 16 * int(k) + i, y + j) = p;
        }
    }
  }
}

// `index` picks both the drawn picture and its entry in PictureFiles(), whose key colour is used
// for pasting.
struct Placement {
  int index, x, y, scale;
  const char* label;
};

}  // namespace

// The weights add up to 1, so greys and white keep their value; pure red becomes about 76.
Colour Greyscale(Colour c) {
  const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l};
}

Colour Deuteranope(Colour c) {
  // The common one-matrix projection onto what a deuteranope sees, on plain channel values.
  return {0.292f * c.r + 0.708f * c.g, 0.292f * c.r + 0.708f * c.g,
          -0.022f * c.r + 0.022f * c.g + c.b};
}

Canvas DrawContactSheet() {
  const auto& files = PictureFiles();
  std::vector<Canvas> pics;
  for (const PictureFile& f : files) pics.push_back(f.draw());
  Canvas sheet(1990, 2260, kSheetBack);
  // Must be the small font with the magenta key, since Label reads its cells in that layout.
  const Canvas& font = pics[2];
  const Placement placements[] = {{0, 10, 30, 4, "FONT1GRUEN"},    {1, 300, 30, 4, "FONT1DGRUEN"},
                                  {2, 590, 30, 4, "FONT1"},        {3, 10, 240, 2, "FONT2GRUEN"},
                                  {5, 320, 240, 2, "FONT5"},       {4, 630, 240, 1, "FONT3"},
                                  {6, 10, 520, 2, "FLIESENM"},     {7, 10, 1110, 1, "LAYOUT2"},
                                  {8, 830, 1110, 1, "KNOEPFE2"},   {9, 980, 1110, 3, "FELDERM"},
                                  {10, 1120, 1110, 4, "SCHATTEN"}, {11, 1270, 1110, 4, "STEINEM"},
                                  {12, 1530, 30, 1, "EXPL"}};
  for (const Placement& p : placements) {
    Label(sheet, font, p.x, p.y - 20, p.label);
    PasteScaled(sheet, pics[p.index], files[p.index].key, p.x, p.y, p.scale);
  }
  Label(sheet, font, 1000, 1760, "GRAU");
  PasteScaled(sheet, pics[11], KeyColour::Black, 1000, 1780, 3, &Greyscale);
  Label(sheet, font, 1100, 1760, "DEUTER");
  PasteScaled(sheet, pics[11], KeyColour::Black, 1100, 1780, 3, &Deuteranope);
  Label(sheet, font, 1200, 1760, "FELDER GRAU");
  PasteScaled(sheet, pics[9], KeyColour::Black, 1200, 1780, 2, &Greyscale);
  return sheet;
}

}  // namespace mx::assetgen
