// The values the loading tick starts a game with: the game's own start values by default; a window
// game takes the player's kept settings instead, and its recording carries them in a start line
// (`start type 7 volume 25900 brightness 30000 sound off`), so that the recording replays the
// same game wherever it is played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mx {

struct StartValues {
  int32_t GameType = 3;
  int32_t Volume = 35000;
  int32_t Brightness = 25000;
  bool SoundOn = true;
  bool operator==(const StartValues&) const = default;
};

// Values the buttons themselves can reach: a game type of the menu, SOUND and LICHT within their
// bounds and on their steps.
bool IsGameType(int64_t value);
bool IsVolume(int64_t value);
bool IsBrightness(int64_t value);

// The start line's words after "start", every pair optional: type N, volume N, brightness N,
// sound on|off. Returns an empty string or the reason.
std::string ParseStartWords(const std::vector<std::string_view>& words, StartValues& out);
// The whole start line, without the newline.
std::string FormatStartLine(const StartValues& start);

}  // namespace mx
