// The highscore-entry screen: the result goes into the winners table at once under "-", and the
// winner spells a name of up to seven letters by clicking them.
#pragma once

#include "core/frame_out.h"
#include "core/screen_point.h"
#include "screens/effects.h"

namespace mx {

constexpr int kMaxEntryName = 7;

// The middle of letter A..Z in the grid: a click there adds it to the name.
ScreenPoint LetterPoint(char letter);

// Per-frame routine of ScreenState 4.
void HighscoreEntryScreen(World& g, FrameOut& out);

// NEU: the typed letters are gone.
void ClearEntryName(World& g);

// ENTER: stores the name at the earned place and asks for the score file to be written and a new
// board to be built.
Effects ConfirmEntry(World& g);

}  // namespace mx
