// The winners tables in "vodid.dat".
#pragma once

#include "display/game.h"

namespace mx {

void ReadScoreFile(Game& g);
void WriteScoreFile(Game& g);

}  // namespace mx
