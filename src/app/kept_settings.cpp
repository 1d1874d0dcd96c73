/*
 * Turns the kept settings into JSON text and back. Reading looks up one known name at a time
 * through the Take helpers, which share one convention: a missing name passes silently, a usable
 * value is stored, and an unusable one leaves its target as it was and adds its name to a list.
 * That list ends up in the returned message, so one bad value does not cost the others.
 */
#include "app/kept_settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/scaling_names.h"

namespace mx {

namespace {

using nlohmann::json;

// Takes one whole number that `valid` accepts.
bool TakeNumber(const json& object, const char* name, bool (*valid)(int64_t), int32_t& out,
                std::string& bad) {
  const auto it = object.find(name);
  if (it == object.end()) return true;
  // The type test comes first, so valid never sees text or a fraction: 7 can pass, 7.0 and "7"
  // cannot.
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

// A text that `named` knows, e.g. "sharp" for a scaling; any other text is a bad value.
template <typename T, typename Named>
void TakeNamed(const json& object, const char* name, Named named, T& out, std::string& bad) {
  const auto it = object.find(name);
  if (it == object.end()) return;
  // A value that is not text becomes an empty optional and so ends in the same branch as an
  // unknown name.
  const std::optional<T> value =
      it->is_string() ? named(it->get<std::string>()) : std::optional<T>();
  if (value) {
    out = *value;
  } else {
    bad += (bad.empty() ? "" : ", ") + std::string(name);
  }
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
  // Set before parsing, so the early return below leaves start values and not the caller's old
  // ones.
  out = KeptSettings{};
  // With exceptions off, broken text gives a discarded value, which is no object either.
  const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return "not a settings file (no JSON object); the start values are used";
  KeptSettings read;
  std::string bad;
  TakeNumber(object, "game_type", IsGameType, read.game.GameType, bad);
  TakeNumber(object, "volume", IsVolume, read.game.Volume, bad);
  TakeNumber(object, "brightness", IsBrightness, read.game.Brightness, bad);
  TakeFlag(object, "sound", read.game.SoundOn, bad);
  TakeNamed(object, "scaling", ScalingNamed, read.scaling, bad);
  TakeFlag(object, "full_screen", read.full_screen, bad);
  TakeNamed(object, "language", LanguageFromCode, read.language, bad);
  out = read;
  if (bad.empty()) return "";
  // With "volume":"loud" and "sound":1 the list reads volume, sound.
  return "unusable values (" + bad + "); their start values are used";
}

}  // namespace mx
