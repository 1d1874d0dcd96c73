// Loudness and peaks as broadcast meters measure them: the K-weighting (a high shelf that favours
// the presence band, a high pass under the bass), momentary (400 ms) and short-term (3 s)
// loudness, integrated loudness with the absolute (-70 LUFS) and relative (-10 LU) gates, and the
// true peak of the signal four times oversampled.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mx::meter {

// Interleaved 16-bit frames of `channels` channels at `rate`.
struct Signal {
  std::span<const int16_t> samples;
  int channels = 2;
  int rate = 44100;
};

// The loudest momentary and short-term loudness, in LUFS (-inf as -200 for silence).
double MaxMomentary(const Signal& s);
double MaxShortTerm(const Signal& s);
// Integrated loudness in LUFS; -200 when every block is gated away.
double Integrated(const Signal& s);
// The true peak in dBTP (dB over full scale, 32768), from the signal four times oversampled.
double TruePeak(const Signal& s);

}  // namespace mx::meter
