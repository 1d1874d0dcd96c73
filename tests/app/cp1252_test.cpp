/*
 * Checks Cp1252ToUtf8 against pairs of input bytes and expected UTF-8, from plain ASCII through
 * umlauts and the 0x80 to 0x9F range to undefined bytes.
 */
#include "app/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx {
namespace {

struct Conversion {
  std::string cp1252;
  std::string utf8;
};

TEST(Cp1252ToUtf8, ConvertsTheGamesCharacters) {
  // The case with a zero byte passes its length of 3, as a plain literal would end the string
  // after the A.
  const std::vector<Conversion> cases = {
      {"PUNKTE 12", "PUNKTE 12"},
      {"\xC4\xD6\xDC", "\xC3\x84\xC3\x96\xC3\x9C"},              // Ä Ö Ü
      {"\xE4\xF6\xFC\xDF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},  // ä ö ü ß
      {"5 \x80", "5 \xE2\x82\xAC"},                              // €
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},                          // Š Ÿ
      {"\x99", "\xE2\x84\xA2"},                                  // ™
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      {"a\x81z", "a\xEF\xBF\xBDz"},  // undefined bytes become U+FFFD
      {"\x8D\x8F\x90\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::string("A\0B", 3), std::string("A\0B", 3)},
      {"", ""},
  };
  for (const Conversion& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
}

}  // namespace
}  // namespace mx
