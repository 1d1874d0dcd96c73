// How each of the six sounds is made: `count` raw samples at `rate`, of any level; the caller
// levels them and fades their ends.
#pragma once

#include <vector>

namespace mx {

using RawWave = std::vector<double>;

RawWave MakeMaser(int rate, int count);      // a short laser-like slide blip
RawWave MakeExplosion(int rate, int count);  // a noise burst over a low rumble, dying away
RawWave MakeTusch(int rate, int count);      // a short brass-like fanfare chord
RawWave MakeErschein(int rate, int count);   // an appearing shimmer of rising sparkles
RawWave MakeBallweg(int rate, int count);    // a ball tumbling away: a falling whistle
RawWave MakePloing(int rate, int count);     // a spring's boing with a wobbling pitch

}  // namespace mx
