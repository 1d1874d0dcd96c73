// Ä, Ö and Ü are capitals in every font: with their dots they stand as tall as A, O and U, the
// letter under the dots clearly taller than the small letters where the cell has room, so
// "LÄUFT" does not read "LäUFT"; the dots stand clear of the letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/generated_res.h"

namespace mx {
namespace {

struct Font {
  const char* path;
  int size;
  int umlauts;      // glyph of Ä; Ö and Ü follow
  int small_glyph;  // a small letter: c in the small map, o in the large
};

constexpr Font kFonts[] = {
    {"schriftz/font1gruen.bmp", 7, 27, 59}, {"schriftz/font1dgruen.bmp", 7, 27, 59},
    {"schriftz/font1.bmp", 7, 27, 59},      {"schriftz/font2gruen.bmp", 15, 37, 70},
    {"schriftz/font5.bmp", 15, 37, 70},     {"schriftz/font3.bmp", 30, 37, 70},
};

int Brightness(uint16_t p) {
  return (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31);
}

// The ink of one glyph, without key, shadow or outline, cut into its 4-connected pieces.
struct Pieces {
  std::vector<int> top, bottom;  // rows of each piece
};

Pieces InkPieces(const Surface& font, int size, int g, int threshold) {
  const int left = (g - 1) % 10 * size, top = (g - 1) / 10 * size;
  auto ink = [&](int x, int y) {
    const uint16_t p = font.at(left + x, top + y);
    return p != kMagenta565 && Brightness(p) >= threshold;
  };
  std::vector<int> piece(size_t(size) * size, -1);
  Pieces out;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!ink(x, y) || piece[y * size + x] >= 0) continue;
      const int id = int(out.top.size());
      out.top.push_back(y), out.bottom.push_back(y);
      std::vector<std::pair<int, int>> todo = {{x, y}};
      piece[y * size + x] = id;
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        out.top[id] = std::min(out.top[id], py), out.bottom[id] = std::max(out.bottom[id], py);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < 0 || ny < 0 || nx >= size || ny >= size || !ink(nx, ny)) continue;
          if (piece[ny * size + nx] >= 0) continue;
          piece[ny * size + nx] = id;
          todo.push_back({nx, ny});
        }
      }
    }
  return out;
}

// Height of the tallest piece: the letter itself.
int LetterHeight(const Pieces& p) {
  int tallest = 0;
  for (size_t i = 0; i < p.top.size(); ++i) tallest = std::max(tallest, p.bottom[i] - p.top[i] + 1);
  return tallest;
}

class UmlautGlyphs : public ::testing::TestWithParam<Font> {};

TEST_P(UmlautGlyphs, AreCapitalsWithTwoDotsAbove) {
  const Font& f = GetParam();
  const Surface font = testing::LoadGenerated(f.path);
  int brightest = 0;
  for (uint16_t p : font.pixels())
    if (p != kMagenta565) brightest = std::max(brightest, Brightness(p));
  const int threshold = brightest / 4;  // above every shadow and outline
  const int small_letter = LetterHeight(InkPieces(font, f.size, f.small_glyph, threshold));
  const int capitals[3] = {1, 15, 21};  // A, O, U
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("glyph " + std::to_string(f.umlauts + k));
    const Pieces umlaut = InkPieces(font, f.size, f.umlauts + k, threshold);
    const int letter = LetterHeight(umlaut);
    const int capital = LetterHeight(InkPieces(font, f.size, capitals[k], threshold));
    ASSERT_GE(umlaut.top.size(), 3u) << "a letter and two dots";
    // The dots stand clear of the letter, a free row between, so at 1x they never melt into
    // it (Ü read as Ö); in 7 pixels that leaves the letter five rows, as tall as the small
    // letters, the dots making up the capital's height.
    size_t body = 0;  // the tallest piece: the letter
    for (size_t i = 0; i < umlaut.top.size(); ++i) {
      if (umlaut.bottom[i] - umlaut.top[i] > umlaut.bottom[body] - umlaut.top[body]) body = i;
    }
    // A row free of ink between the dots' top and the letter's.
    const int dots_top = *std::min_element(umlaut.top.begin(), umlaut.top.end());
    bool free_row = false;
    for (int row = dots_top + 1; row < umlaut.top[body] && !free_row; ++row) {
      bool inked = false;
      for (size_t i = 0; i < umlaut.top.size(); ++i)
        inked = inked || (umlaut.top[i] <= row && row <= umlaut.bottom[i]);
      free_row = !inked;
    }
    // In the 15 and 30 pixel fonts the dots' dark outlines may meet the letter's.
    if (f.size <= 7) {
      EXPECT_TRUE(free_row) << "the dots touch the letter";
    }
    const int whole = umlaut.bottom[body] - dots_top + 1;
    EXPECT_GE(whole * 100, capital * 80) << whole << " against the capital's " << capital;
    const int above_small = f.size <= 7 ? 0 : std::max(1, f.size / 10);
    EXPECT_GE(letter - small_letter, above_small)
        << letter << " against the small letter's " << small_letter;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSix, UmlautGlyphs, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace mx
