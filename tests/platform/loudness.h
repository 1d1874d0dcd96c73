// Loudness of a mono wave as a listener weighs it: the K-weighting of broadcast meters (a high
// shelf that favours the presence band, a high pass under the bass), then the loudest mean
// square over 400 ms windows stepped by 100 ms.
#pragma once

#include <cstdint>
#include <span>

namespace mx::testing {

// In LUFS of the wave alone, mono; 20 log10(gain) must be added for a wave played at `gain`.
double MaxMomentaryLoudness(std::span<const int16_t> samples, int rate);

}  // namespace mx::testing
