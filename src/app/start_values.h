// The values the loading tick starts a game with: the game's own start values by default; a window
// game takes the player's kept settings instead, and its recording carries them in a start line
// (`start type 7 volume 25900 brightness 30000 sound off lang en`), so that the recording replays
// the same game, in the same words, wherever it is played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts.h"

namespace mx {

struct World;

struct StartValues {
  int32_t GameType = 3;
  int32_t Volume = 35000;
  int32_t Brightness = 25000;
  bool SoundOn = true;
  // The language a start line names; without one the run's own (German unless --lang says).
  std::optional<Language> Lang = std::nullopt;
  bool operator==(const StartValues&) const = default;
};

// Values the buttons themselves can reach: a game type of the menu, SOUND and LICHT within their
// bounds and on their steps.
bool IsGameType(int64_t value);
bool IsVolume(int64_t value);
bool IsBrightness(int64_t value);

// The start line's words after "start", every pair optional: type N, volume N, brightness N,
// sound on|off, lang de|en. Returns an empty string or the reason.
std::string ParseStartWords(const std::vector<std::string_view>& words, StartValues& out);
// The start a recording carries: the game's values and its language when that is not German, so
// that a German game's recording reads as it always has.
StartValues RecordedStart(StartValues start, Language language);
// A start line's language becomes the world's, unless the command line named one (it wins, as
// --seed wins over the seed line).
void TakeStartLanguage(const StartValues& start, bool named_on_command_line, World& world);

// The whole start line, without the newline; the language only when one is named.
std::string FormatStartLine(const StartValues& start);

}  // namespace mx
