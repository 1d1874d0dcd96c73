/*
 * Compares GlyphFor byte by byte with two hand-written lists of character runs. Expected spreads a
 * list into a table of all 256 bytes, and the parameterized test picks the list by kind: 1, 6 and
 * 7 share the small one, 2, 3 and 4 the large one. Glyph 0 means no glyph, for unlisted bytes as
 * for kinds without a font.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/text_layer.h"

namespace mx {
namespace {

// Runs of characters with consecutive glyph numbers, as the two maps list them.
struct Run {
  unsigned char first, last;
  int glyph;
};

// Digits start at '1' here, so '1' to '9' are glyphs 38 to 46 and '0' follows as 47.
constexpr Run kSmallRuns[] = {
    {'A', 'Z', 1},  {0xC4, 0xC4, 27}, {0xD6, 0xD6, 28}, {0xDC, 0xDC, 29}, {'.', '.', 30},
    {',', ',', 31}, {';', ';', 32},   {':', ':', 33},   {'-', '-', 34},   {'_', '_', 35},
    {'!', '!', 36}, {'?', '?', 37},   {'1', '9', 38},   {'0', '0', 47},   {'+', '+', 48},
    {'/', '/', 49}, {'\\', '\\', 50}, {'[', '[', 51},   {']', ']', 52},   {'=', '=', 53},
    {'*', '*', 54}, {' ', ' ', 55},   {'<', '<', 56},   {'>', '>', 57},   {'b', 'd', 58},
};

// No byte leads to glyphs 74, 76 or 78; 's' and 'u' are in no run and must give 0.
constexpr Run kLargeRuns[] = {
    {'A', 'Z', 1},    {'0', '9', 27}, {0xC4, 0xC4, 37}, {0xD6, 0xD6, 38}, {0xDC, 0xDC, 39},
    {'?', '?', 40},   {'!', '!', 41}, {'.', '.', 42},   {':', ':', 43},   {';', ';', 44},
    {'=', '=', 45},   {'*', '*', 46}, {'&', '&', 47},   {'\\', '\\', 48}, {'/', '/', 49},
    {0x80, 0x80, 50}, {'-', '-', 51}, {'_', '_', 52},   {'(', '(', 53},   {')', ')', 54},
    {'<', '<', 55},   {'>', '>', 56}, {'b', 'r', 57},   {'t', 't', 75},   {'v', 'v', 77},
    {'@', '@', 79},   {',', ',', 80},
};

template <size_t N>
std::array<int, 256> Expected(const Run (&runs)[N]) {
  std::array<int, 256> glyph{};  // everything not listed has no glyph
  for (const Run& r : runs) {
    // An int counter can pass 255, so even a run ending there would stop. For 'c' in the small
    // list: 58 + (99 - 98) = 59.
    for (int c = r.first; c <= r.last; ++c) glyph[c] = r.glyph + (c - r.first);
  }
  return glyph;
}

struct MapCase {
  int kind;
  bool large;
};

class CharMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(CharMapTest, EveryByteMapsAsListed) {
  const auto expected = GetParam().large ? Expected(kLargeRuns) : Expected(kSmallRuns);
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(GlyphFor(GetParam().kind, static_cast<unsigned char>(c)), expected[c])
        << "byte " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, CharMapTest,
                         ::testing::Values(MapCase{1, false}, MapCase{6, false}, MapCase{7, false},
                                           MapCase{2, true}, MapCase{3, true}, MapCase{4, true}));

TEST(CharMap, KindWithoutFontHasNoGlyphs) {
  for (int kind : {0, 5, 8, -1}) EXPECT_EQ(GlyphFor(kind, 'A'), 0) << "kind " << kind;
}

}  // namespace
}  // namespace mx
