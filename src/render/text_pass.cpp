#include "render/text_pass.h"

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
    target.Copy(x, y, bitmap, source);
  } else if (bright > 0) {
    target.Add({x, y, x + z, y + z}, bitmap, source, true, bright);
  }
}

}  // namespace

template <class Canvas>
void PaintTextLayer(const FrameOut& out, const Assets& assets, Canvas& canvas) {
  // Only PutText fills cells, and only up to TextCount; ClearTextLayer empties the rest.
  const TextLayer& t = out.Text;
  const int filled = t.TextCount < kTextCells ? t.TextCount : kTextCells;
  for (int c = 1; c <= filled; ++c) DrawCell(t, assets, canvas, c);
}

template void PaintTextLayer(const FrameOut&, const Assets&, DirectCanvas&);
template void PaintTextLayer(const FrameOut&, const Assets&, DrawList&);

void DrawTextLayer(const FrameOut& out, const Assets& assets, Surface& target) {
  DirectCanvas canvas(target);
  PaintTextLayer(out, assets, canvas);
}

}  // namespace mx
