#include "display/text_layer.h"

#include <algorithm>
#include <array>

#include "display/char_maps.h"
#include "display/draw_list.h"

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

}  // namespace

FontKindInfo FontKindOf(int kind) {
  switch (kind) {
    case kSmallGreen:
    case kSmallDarkGreen:
    case kSmallWhite:
      return {7, 8, false, false};
    case kMediumGreen:
    case kMediumOrange:
      return {15, 15, true, true};
    case kLargeChrome:
      return {30, 40, true, true};
    default:  // fills cells that are never drawn
      return {0, 0, false, false};
  }
}

namespace {

// The map a font kind's characters go through; none for a kind that is never drawn.
const CharMap* CharMapOf(const FontKindInfo& font) {
  if (font.glyph_size == 0) return nullptr;
  return font.large_map ? &LargeCharMap() : &SmallCharMap();
}

}  // namespace

int GlyphFor(int kind, unsigned char ch) {
  const CharMap* map = CharMapOf(FontKindOf(kind));
  return map == nullptr ? 0 : (*map)[ch];
}

void PutText(FrameOut& out, int x, int y, int kind, int brightness, std::string_view text) {
  // The record reuses a buffer of an earlier frame's: a busy frame puts a hundred texts.
  std::string record;
  if (!out.SpareTexts.empty()) {
    record = std::move(out.SpareTexts.back());
    out.SpareTexts.pop_back();
  }
  record.assign(text);
  out.TextsPut.push_back({x, y, kind, brightness, std::move(record)});
  TextLayer& t = out.Text;
  const FontKindInfo font = FontKindOf(kind);
  const CharMap* map = CharMapOf(font);
  // At capacity every further character lands in the last cell.
  const int first = t.TextCount + 1, count = static_cast<int>(text.size());
  t.TextCount = std::min(t.TextCount + count, kTextCells);
  for (int i = 0; i < count; ++i) {
    const int c = std::min(first + i, kTextCells);
    const int k = i + 1;
    t.CellGlyph[c] = map == nullptr ? 0 : (*map)[static_cast<unsigned char>(text[i])];
    t.CellX[c] = static_cast<int16_t>(x + k * font.advance);
    t.CellY[c] = static_cast<int16_t>(y);
    t.CellKind[c] = static_cast<int16_t>(kind);
    t.CellBright[c] = static_cast<int16_t>(brightness);
  }
}

void ClearTextLayer(FrameOut& out) {
  out.Text.TextCount = 0;
  out.Text.CellGlyph.fill(-1);
  for (TextPut& put : out.TextsPut) out.SpareTexts.push_back(std::move(put.text));
  out.TextsPut.clear();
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
