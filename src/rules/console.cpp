/*
 * Keeps the buttons in one constant table and hands it out whole or one entry at a time, by
 * reference.
 */
#include "rules/console.h"

#include <array>

namespace mx {

namespace {

// The ids must follow each other without gaps: ButtonOf indexes by them, and PlaceFrameObjects
// stops at the first slot past kEnterButton.
constexpr std::array<ButtonSpec, 12> kConsoleButtons = {{
    {kExitButton, 1, 54, 52, kLabelExit, -22, -4},
    {kEndeButton, 2, 54, 546, kLabelEnde, -24, -4},
    {kSpielButton, 5, 153, 27, kLabelSpiel, -26, -4},
    {kHilfeButton, 5, 253, 27, kLabelHilfe, -28, -4},
    {kInfoButton, 5, 350, 27, kLabelInfo, -24, -4},
    {kSoundButton, 6, 450, 27, kLabelSound, -28, -9, ButtonSetting::kVolume},
    {kLichtButton, 6, 552, 27, kLabelLicht, -28, -9, ButtonSetting::kBrightness},
    {kStartButton, 1, 51, 200, kLabelStart, -26, -4},
    {kNeuButton, 3, 51, 299, kLabelNeu, -20, -4},
    {kEnterButton, 2, 52, 398, kLabelEnter, -28, -4},
    {kJaButton, 5, 323, 348, kLabelJa, -17, -4},
    {kNeinButton, 5, 481, 348, kLabelNein, -22, -4},
}};

}  // namespace

std::span<const ButtonSpec> ConsoleButtons() {
  return kConsoleButtons;
}

const ButtonSpec& ButtonOf(ButtonId id) {
  // kStartButton is 12, so 12 - 5 gives index 7.
  return kConsoleButtons[id - kExitButton];
}

}  // namespace mx
