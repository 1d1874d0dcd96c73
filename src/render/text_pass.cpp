#include "render/text_pass.h"

#include <array>

#include "render/draw_list.h"

namespace mx {

namespace {

constexpr int kGlyphsPerRow = 10;

// Where glyph g (from 1) lies in a font bitmap of glyph size z. Glyph 0 lands left of the
// bitmap and is refused by every copy.
Rect GlyphRect(int glyph, int z) {
  const int column = (glyph - 1) % kGlyphsPerRow;
  const int row = (glyph - 1) / kGlyphsPerRow;
  return {column * z, row * z, column * z + z, row * z + z};
}

template <class Canvas>
void DrawCell(const TextLayer& t, const Assets& assets, Canvas& target, int c) {
  const int kind = t.CellKind[c];
  const FontKindInfo font = FontKindOf(kind);
  if (font.glyph_size == 0 || t.CellGlyph[c] <= 0) return;
  const Surface& bitmap = assets.Fonts[kind];
  const int z = font.glyph_size;
  const Rect source = GlyphRect(t.CellGlyph[c], z);
  const int x = t.CellX[c];
  const int y = t.CellY[c];
  const int bright = font.additive ? t.CellBright[c] : 0;
  if (bright == 0) {
    target.Copy(x, y, bitmap, source, &assets.FontRuns[kind]);
  } else if (bright > 0) {
    target.Add({x, y, x + z, y + z}, bitmap, source, true, bright);
  }
}

// Cells from `c` on that one PutText of a copied (not added) font laid side by side, as far as
// the next gap; their glyphs' corners in the font go to `corners` (one outside the font for a
// glyph never drawn).
int SideBySide(const TextLayer& t, int c, int filled, const FontKindInfo& font,
               std::array<Corner, 64>& corners) {
  int n = 0;
  for (int d = c; d <= filled && n < int(corners.size()); ++d, ++n) {
    if (d > c && (t.CellGlyph[d] == -1 || t.CellKind[d] != t.CellKind[c] ||
                  t.CellY[d] != t.CellY[c] || t.CellX[d] != t.CellX[c] + (d - c) * font.advance)) {
      break;
    }
    const Rect r = GlyphRect(t.CellGlyph[d] > 0 ? t.CellGlyph[d] : 0, font.glyph_size);
    corners[n] = {r.left, r.top};
  }
  return n;
}

}  // namespace

template <class Canvas>
void PaintTextLayer(const FrameOut& out, const Assets& assets, Canvas& canvas) {
  // Only PutText fills cells, and only up to TextCount; ClearTextLayer empties the rest.
  const TextLayer& t = out.Text;
  const int filled = t.TextCount < kTextCells ? t.TextCount : kTextCells;
  std::array<Corner, 64> corners;
  for (int c = 1; c <= filled; ++c) {
    if (t.CellGlyph[c] == -1) continue;
    const FontKindInfo font = FontKindOf(t.CellKind[c]);
    if (font.glyph_size > 0 && !font.additive) {
      const int n = SideBySide(t, c, filled, font, corners);
      const int kind = t.CellKind[c];
      canvas.CopyRow(t.CellX[c], t.CellY[c], font.advance, assets.Fonts[kind], corners.data(), n,
                     font.glyph_size, font.glyph_size, &assets.FontRuns[kind]);
      c += n - 1;
      continue;
    }
    DrawCell(t, assets, canvas, c);
  }
}

template void PaintTextLayer(const FrameOut&, const Assets&, DirectCanvas&);
template void PaintTextLayer(const FrameOut&, const Assets&, DrawList&);

void DrawTextLayer(const FrameOut& out, const Assets& assets, Surface& target) {
  DirectCanvas canvas(target);
  PaintTextLayer(out, assets, canvas);
}

}  // namespace mx
