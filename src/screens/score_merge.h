// The one insertion rule of the winners table, and the merge of two games' tables through it:
// what one game added since it last read the stored table goes into the table stored now, so
// two games saving one after the other keep each other's winners.
#pragma once

#include <cstdint>
#include <string>

#include "core/world.h"

namespace mx {

// Puts the result into game type `type` at the first place whose points it beats (a result equal
// to a stored one goes below it), the places below moving down one; returns the place, 0 when
// the result beats none.
int InsertWinner(ScoreTable& table, int type, const std::string& name, int32_t points);

// Every entry of `now` that `before` does not hold (counted per game type, name and points) is
// inserted into `into` by the rule above, best first.
void MergeNewEntries(const ScoreTable& before, const ScoreTable& now, ScoreTable& into);

}  // namespace mx
