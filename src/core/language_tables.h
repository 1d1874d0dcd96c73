// The tables behind core/texts.h, one per language, each in its own file.
#pragma once

#include <array>
#include <string_view>

#include "core/texts.h"

namespace mx {

struct TextEntry {
  TextKey key;
  std::string_view text;  // Windows-1252
};

struct LanguageTable {
  std::array<TextEntry, kTextKeys> texts;  // in key order, each key once
  std::array<std::string_view, kHelpLines> help;
  std::array<std::string_view, kInfoLines> info;
  // The info screen on the web page: what the page offers instead of the desktop's options.
  std::array<std::string_view, kInfoLines> page_info;
};

// True when every key stands at its own place, so a lookup is an index.
constexpr bool InKeyOrder(const LanguageTable& table) {
  for (int k = 0; k < kTextKeys; ++k) {
    if (table.texts[k].key != k) return false;
  }
  return true;
}

const LanguageTable& GermanTable();
const LanguageTable& EnglishTable();

}  // namespace mx
