#include "app/kept_settings.h"

#include <nlohmann/json.hpp>

#include "platform/scaling_names.h"

namespace mx {

namespace {

using nlohmann::json;

// Takes one whole number that `valid` accepts.
bool TakeNumber(const json& object, const char* name, bool (*valid)(int64_t), int32_t& out,
                std::string& bad) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  if (it->is_number_integer() && valid(it->get<int64_t>())) {
    out = int32_t(it->get<int64_t>());
    return true;
  }
  bad += (bad.empty() ? "" : ", ") + std::string(name);
  return false;
}

void TakeFlag(const json& object, const char* name, bool& out, std::string& bad) {
  const auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_boolean()) {
    out = it->get<bool>();
  } else {
    bad += (bad.empty() ? "" : ", ") + std::string(name);
  }
}

// A text that `take` accepts; `take` sets the value and says whether it did.
template <typename Take>
void TakeText(const json& object, const char* name, Take take, std::string& bad) {
  const auto it = object.find(name);
  if (it == object.end()) return;
  if (!it->is_string() || !take(it->get<std::string>()))
    bad += (bad.empty() ? "" : ", ") + std::string(name);
}

}  // namespace

std::string SettingsJson(const KeptSettings& s) {
  const json object = {{"game_type", s.game.GameType},
                       {"volume", s.game.Volume},
                       {"brightness", s.game.Brightness},
                       {"sound", s.game.SoundOn},
                       {"scaling", std::string(NameOfScaling(s.scaling))},
                       {"full_screen", s.full_screen},
                       {"language", std::string(LanguageCode(s.language))}};
  return object.dump(2) + "\n";
}

std::string ReadSettingsJson(std::string_view text, KeptSettings& out) {
  out = KeptSettings{};
  const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return "not a settings file (no JSON object); the start values are used";
  KeptSettings read;
  std::string bad;
  TakeNumber(object, "game_type", IsGameType, read.game.GameType, bad);
  TakeNumber(object, "volume", IsVolume, read.game.Volume, bad);
  TakeNumber(object, "brightness", IsBrightness, read.game.Brightness, bad);
  TakeFlag(object, "sound", read.game.SoundOn, bad);
  TakeText(
      object, "scaling",
      [&](const std::string& name) {
        const std::optional<Scaling> scaling = ScalingNamed(name);
        if (scaling) read.scaling = *scaling;
        return scaling.has_value();
      },
      bad);
  TakeFlag(object, "full_screen", read.full_screen, bad);
  TakeText(
      object, "language",
      [&](const std::string& code) {
        const std::optional<Language> language = LanguageFromCode(code);
        if (language) read.language = *language;
        return language.has_value();
      },
      bad);
  out = read;
  if (bad.empty()) return "";
  return "unusable values (" + bad + "); their start values are used";
}

}  // namespace mx
