/*
 * The twelve console buttons stand in one constant table, handed out whole as a span or singly by
 * id. Both ways refer to the same static data, so the references stay valid throughout the
 * program.
 */
#include "rules/console.h"

#include <array>

namespace mx {

namespace {

// Rows follow ButtonId without gaps, because ButtonOf computes the index from the id.
constexpr std::array<ButtonSpec, 12> kConsoleButtons = {{
    {kExitButton, 1, 54, 52, "EXIT", -22, -4},
    {kEndeButton, 2, 54, 546, "ENDE", -24, -4},
    {kSpielButton, 5, 153, 27, "SPIEL", -26, -4},
    {kHilfeButton, 5, 253, 27, "HILFE", -28, -4},
    {kInfoButton, 5, 350, 27, "INFO", -24, -4},
    {kSoundButton, 6, 450, 27, "SOUND", -28, -9, ButtonSetting::kVolume},
    {kLichtButton, 6, 552, 27, "LICHT", -28, -9, ButtonSetting::kBrightness},
    {kStartButton, 1, 51, 200, "START", -26, -4},
    {kNeuButton, 3, 51, 299, "NEU", -20, -4},
    {kEnterButton, 2, 52, 398, "ENTER", -28, -4},
    {kJaButton, 5, 323, 348, "JA", -17, -4},
    {kNeinButton, 5, 481, 348, "NEIN", -22, -4},
}};

}  // namespace

std::span<const ButtonSpec> ConsoleButtons() {
  return kConsoleButtons;
}

// The id must be an enumerator: kSoundButton, 10, gives index 5.
const ButtonSpec& ButtonOf(ButtonId id) {
  return kConsoleButtons[id - kExitButton];
}

}  // namespace mx
