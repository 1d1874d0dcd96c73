/*
 * Checks, reads and writes the start values as words. ParseStartWords turns a value word into a
 * number, a switch or a language and stores it only once it has passed its check; FormatStartLine
 * writes the same names, so its line, without the leading word, can be parsed again. RecordedStart
 * and TakeStartLanguage settle the language, where an empty Lang leaves the choice to the run.
 */
#include "app/start_values.h"

#include <charconv>
#include <optional>

#include "core/world.h"
#include "screens/run_screen.h"

namespace mx {

namespace {

// The number must fill the word: from_chars stops at the x of "12x", ptr is not end, and the
// result is empty. A leading plus or space fails too.
std::optional<int64_t> Whole(std::string_view word) {
  int64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool IsGameType(int64_t value) {
  return value >= 1 && value <= kGameTypes;
}

bool IsVolume(int64_t value) {
  // With steps of 100, 25900 passes, while 25950 leaves 50 over and does not.
  return value >= kMinVolume && value <= kMaxVolume && value % kStep == 0;
}

bool IsBrightness(int64_t value) {
  return value >= kMinBrightness && value <= kMaxBrightness && value % kStep == 0;
}

// Pairs are stored as they are read, so an error leaves the earlier ones in `out`: "volume 20000
// type 9" has set Volume by the time the type is refused.
std::string ParseStartWords(const std::vector<std::string_view>& words, StartValues& out) {
  if (words.size() % 2 != 0) return "start needs pairs of a name and a value";
  std::vector<std::string_view> seen;
  for (size_t i = 0; i < words.size(); i += 2) {
    const std::string_view name = words[i], value = words[i + 1];
    for (std::string_view other : seen)
      if (other == name) return "start names " + std::string(name) + " twice";
    seen.push_back(name);
    if (name == "sound") {
      if (value != "on" && value != "off") return "sound needs on or off";
      out.SoundOn = value == "on";
      continue;
    }
    if (name == "lang") {
      const std::optional<Language> language = LanguageFromCode(value);
      if (!language) return "lang needs de or en";
      out.Lang = *language;
      continue;
    }
    // An empty result is not judged yet, so an unknown name is reported as such, whatever its
    // value.
    const std::optional<int64_t> number = Whole(value);
    if (name == "type") {
      if (!number || !IsGameType(*number)) return "type needs a game type from 1 to 8";
      out.GameType = int32_t(*number);
    } else if (name == "volume") {
      if (!number || !IsVolume(*number))
        return "volume needs a multiple of 100 from 10000 to 50000";
      out.Volume = int32_t(*number);
    } else if (name == "brightness") {
      if (!number || !IsBrightness(*number))
        return "brightness needs a multiple of 100 from 15000 to 50000";
      out.Brightness = int32_t(*number);
    } else {
      return "start knows type, volume, brightness, sound and lang, not '" +
             std::string(name.substr(0, 40)) + "'";
    }
  }
  return "";
}

StartValues RecordedStart(StartValues start, Language language) {
  // German clears whatever Lang held before.
  start.Lang = language == Language::kGerman ? std::nullopt : std::optional(language);
  return start;
}

void TakeStartLanguage(const StartValues& start, bool named_on_command_line, World& world) {
  if (start.Lang && !named_on_command_line) world.Lang = *start.Lang;
}

std::string FormatStartLine(const StartValues& start) {
  return "start type " + std::to_string(start.GameType) + " volume " +
         std::to_string(start.Volume) + " brightness " + std::to_string(start.Brightness) +
         " sound " + (start.SoundOn ? "on" : "off") +
         (start.Lang ? " lang " + std::string(LanguageCode(*start.Lang)) : "");
}

}  // namespace mx
