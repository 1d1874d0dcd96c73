// The console around the board: its frame pictures and every button, each named once with its
// slot, picture, place and label. The slot number is also the button's action code.
#pragma once

#include <cstdint>
#include <span>

#include "core/texts.h"

namespace mx {

enum ButtonId : int {
  kExitButton = 5,
  kEndeButton = 6,
  kSpielButton = 7,
  kHilfeButton = 8,
  kInfoButton = 9,
  kSoundButton = 10,
  kLichtButton = 11,
  kStartButton = 12,
  kNeuButton = 13,
  kEnterButton = 14,
  kJaButton = 15,  // JA and NEIN come and go with the exit question
  kNeinButton = 16,
};

// The exit question's picture; Tag 1 tells the side panel to ask the question.
constexpr int kConfirmPictureSlot = 19;
// Frame pictures, buttons and the exit question's slots; the storage cells follow.
constexpr int kConsoleSlots = 20;

// What a button's second label line shows, below its name.
enum class ButtonSetting { kNone, kVolume, kBrightness };

struct ButtonSpec {
  ButtonId slot;
  int16_t variant;  // which of the six button pictures
  int16_t x, y;
  TextKey label;
  int16_t label_dx, label_dy;  // from the button's centre to the German label's position
  ButtonSetting setting = ButtonSetting::kNone;  // shown at label_dx, label_dy + 10
};

// Every button in slot order; the board build places the ten of the console, the exit question
// its JA and NEIN.
std::span<const ButtonSpec> ConsoleButtons();

const ButtonSpec& ButtonOf(ButtonId id);

constexpr int16_t kButtonDepth = 101;
constexpr int16_t kFrameDepth = 100;

}  // namespace mx
