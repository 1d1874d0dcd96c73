// The highscore-entry screen: the result goes into the winners table at once under "-", and the
// winner spells a name of up to seven letters by clicking them.
#pragma once

#include "display/game.h"

namespace mx {

constexpr int kMaxEntryName = 7;

// Per-frame routine of ScreenState 4.
void HighscoreEntryScreen(Game& g);

// NEU: the typed letters are gone.
void ClearEntryName(Game& g);

// ENTER: stores the name at the earned place, writes the score file and builds a new board.
void ConfirmEntry(Game& g);

}  // namespace mx
