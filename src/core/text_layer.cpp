#include "core/text_layer.h"

#include <algorithm>

#include "core/char_maps.h"

namespace mx {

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

}  // namespace mx
