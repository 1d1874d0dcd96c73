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

// A letter of the grid's alphabet.
bool IsGridLetter(char key);

// A key typed on the entry screen (an InputEvent key): a letter of the grid does what clicking it
// does, kEnterKey what ENTER does, kBackspaceKey what NEU does; any other key, or any key on
// another screen, nothing.
Effects TypeOnEntryScreen(World& g, char key);

// NEU: the typed letters are gone.
void ClearEntryName(World& g);

// ENTER: stores the name at the earned place and asks for the score file to be written and a new
// board to be built.
Effects ConfirmEntry(World& g);

}  // namespace mx
