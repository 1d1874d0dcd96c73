/*
 * Every lookup goes through TableOf, which picks one language's table; the key or line number then
 * indexes it directly, so callers must keep it in range.
 */
#include "core/texts.h"

#include "core/language_tables.h"

namespace mx {

namespace {

const LanguageTable& TableOf(Language language) {
  return language == Language::kEnglish ? EnglishTable() : GermanTable();
}

}  // namespace

std::string_view LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "de";
}

// Matches exactly, case included: "DE" gives nullopt, and the caller decides what to fall back on.
std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == "de") return Language::kGerman;
  if (code == "en") return Language::kEnglish;
  return std::nullopt;
}

std::string_view Text(Language language, TextKey key) {
  return TableOf(language).texts[key].text;
}

std::string TextWith(Language language, TextKey key, int64_t number) {
  std::string text(Text(language, key));
  // Only the first '#' is replaced; a text without one comes back unchanged.
  const size_t mark = text.find('#');
  if (mark != std::string::npos) text.replace(mark, 1, std::to_string(number));
  return text;
}

std::string_view HelpLine(Language language, int line) {
  return TableOf(language).help[line];
}

std::string_view InfoLine(Language language, int line, bool on_page) {
  return on_page ? TableOf(language).page_info[line] : TableOf(language).info[line];
}

}  // namespace mx
