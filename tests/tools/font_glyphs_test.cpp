#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assetgen/glyph_cells.h"
#include "core/text_layer.h"
#include "tools/generated_res.h"

namespace mx {
namespace {

struct FontCase {
  const char* path;
  int kind;
  int size;
};

constexpr FontCase kFonts[] = {
    {"schriftz/font1gruen.bmp", 1, 7}, {"schriftz/font1dgruen.bmp", 6, 7},
    {"schriftz/font1.bmp", 7, 7},      {"schriftz/font2gruen.bmp", 2, 15},
    {"schriftz/font3.bmp", 3, 30},     {"schriftz/font5.bmp", 4, 15},
};

// The pixels of glyph g's cell, key included.
std::vector<uint16_t> Cell(const Surface& font, int size, int g) {
  std::vector<uint16_t> cell;
  const int left = (g - 1) % 10 * size, top = (g - 1) / 10 * size;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x) cell.push_back(font.at(x, y));
  return cell;
}

int InkPixels(const std::vector<uint16_t>& cell) {
  int n = 0;
  for (uint16_t p : cell) n += p != kMagenta565;
  return n;
}

class FontGlyphTest : public ::testing::TestWithParam<FontCase> {
 protected:
  void SetUp() override { font_ = testing::LoadGenerated(GetParam().path); }
  Surface font_;
};

TEST_P(FontGlyphTest, EveryMappedCharacterHasInkInItsCell) {
  ASSERT_FALSE(font_.empty());
  int mapped = 0;
  for (int ch = 0; ch < 256; ++ch) {
    const int g = GlyphFor(GetParam().kind, static_cast<unsigned char>(ch));
    if (g == 0 || ch == ' ') continue;  // the small fonts' space is a blank glyph
    ++mapped;
    EXPECT_GT(InkPixels(Cell(font_, GetParam().size, g)), 2) << "character " << ch;
  }
  EXPECT_GE(mapped, 59);
}

TEST_P(FontGlyphTest, NoTwoCharactersShareAPicture) {
  // Catches a glyph drawn into the wrong cell or copied from its neighbour (O and 0, I and 1).
  std::vector<std::pair<int, std::vector<uint16_t>>> seen;
  for (int ch = 0; ch < 256; ++ch) {
    const int g = GlyphFor(GetParam().kind, static_cast<unsigned char>(ch));
    if (g == 0 || ch == ' ') continue;
    std::vector<uint16_t> cell = Cell(font_, GetParam().size, g);
    for (const auto& [other, pixels] : seen)
      EXPECT_NE(pixels, cell) << ch << " looks like " << other;
    seen.emplace_back(ch, std::move(cell));
  }
}

TEST_P(FontGlyphTest, TheBackgroundOutsideTheGlyphsIsTheKey) {
  // Cells no character maps to stay empty; the small space is a blank glyph.
  std::vector<bool> used(81, false);
  for (int ch = 0; ch < 256; ++ch)
    if (ch != ' ' || GetParam().size != 7)
      used[GlyphFor(GetParam().kind, static_cast<unsigned char>(ch))] = true;
  const int count = GetParam().size == 7 ? assetgen::kSmallGlyphCount : assetgen::kLargeGlyphCount;
  for (int g = 1; g <= count; ++g) {
    if (used[g]) continue;
    // The large fonts also draw s, u and w, which the map leaves without glyph.
    const bool spare_letter = GetParam().size != 7 && (g == 74 || g == 76 || g == 78);
    if (spare_letter) continue;
    EXPECT_EQ(InkPixels(Cell(font_, GetParam().size, g)), 0) << "glyph " << g;
  }
}

TEST(GlyphCells, DrawEachCellWithTheCharacterTheGameMapsToIt) {
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<unsigned char>(ch);
    const int small = GlyphFor(1, c), large = GlyphFor(2, c);
    if (small > 0) {
      EXPECT_EQ(assetgen::SmallFontCells()[small], c) << ch;
    }
    if (large > 0) {
      EXPECT_EQ(assetgen::LargeFontCells()[large], c) << ch;
    }
  }
}

int Brightness(uint16_t p) {
  return (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31);
}  // white: 93

TEST(LargeFonts, EveryGlyphIsAboutAsBrightAsTheBrightest) {
  // Kinds 2, 3 and 4 are also added onto the screen, where a dim glyph would barely show.
  for (const FontCase& f : kFonts) {
    if (f.size == 7) continue;
    SCOPED_TRACE(f.path);
    const Surface font = testing::LoadGenerated(f.path);
    std::vector<std::pair<int, int>> brightest;  // character, its brightest pixel
    int font_max = 0;
    for (int ch = 0; ch < 256; ++ch) {
      const int g = GlyphFor(f.kind, static_cast<unsigned char>(ch));
      if (g == 0) continue;
      int b = 0;
      for (uint16_t p : Cell(font, f.size, g))
        if (p != kMagenta565) b = std::max(b, Brightness(p));
      brightest.emplace_back(ch, b);
      font_max = std::max(font_max, b);
    }
    EXPECT_GT(font_max, 75);  // out of 93 for white
    for (const auto& [ch, b] : brightest) EXPECT_GE(b * 4, font_max * 3) << "character " << ch;
  }
}

std::string KindName(const ::testing::TestParamInfo<FontCase>& info) {
  return "kind" + std::to_string(info.param.kind);
}

INSTANTIATE_TEST_SUITE_P(AllSix, FontGlyphTest, ::testing::ValuesIn(kFonts), KindName);

}  // namespace
}  // namespace mx
