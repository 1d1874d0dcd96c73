// The player's settings kept between runs of the window game and the browser page: what the game
// starts with (game type, SOUND, LICHT, the sound switch), how the picture is shown and the
// language. Kept as one small JSON object; this is only its content, not where it is kept.
//
//   {"game_type":7,"volume":25900,"brightness":30000,"sound":false,
//    "scaling":"smooth","full_screen":false,"language":"en"}
#pragma once

#include <string>
#include <string_view>

#include "app/start_values.h"
#include "core/texts.h"
#include "platform/viewport.h"

namespace mx {

struct KeptSettings {
  StartValues game;
  Scaling scaling = Scaling::Sharp;
  bool full_screen = true;
  Language language = Language::kGerman;
  bool operator==(const KeptSettings&) const = default;
};

// The file's text: one JSON object and a newline.
std::string SettingsJson(const KeptSettings& settings);

// Reads the file's text into `out`, which starts with the start values. A value missing keeps its
// start value; unknown names are left alone (a later version's). Returns an empty string, or one
// line saying what could not be used: text that is no JSON object leaves every start value, a
// value of the wrong kind or out of its range leaves that one.
std::string ReadSettingsJson(std::string_view text, KeptSettings& out);

}  // namespace mx
