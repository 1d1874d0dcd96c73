// Screen states and the button actions.
#pragma once

#include "core/frame_out.h"
#include "core/screen_states.h"
#include "screens/effects.h"
#include "screens/exit_confirm.h"

namespace mx {

// SOUND and LICHT move their numbers in steps of 100 within these bounds.
constexpr int kStep = 100;
constexpr int kMinVolume = 10000;
constexpr int kMaxVolume = 50000;
constexpr int kMinBrightness = 15000;
constexpr int kMaxBrightness = 50000;

// The routine of the current ScreenState, once per frame.
void RunScreen(World& g, FrameOut& out);

// A pressed button, in every frame in which it is pressed; the code is its slot. Returns what the
// frame driver must carry out at once.
Effects ButtonAction(World& g, int code);

// The Esc key: what the EXIT button does, and on the exit confirmation what NEIN does.
void EscapeKey(World& g);

// START, after its new board: the game runs.
void StartGame(World& g);

}  // namespace mx
