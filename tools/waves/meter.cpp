/*
 * Measures loudness by filtering each channel, squaring and summing the channels, and averaging
 * that power over overlapping windows. The three loudness functions share this path and differ in
 * window length and in how they pick from the blocks. Averages are taken on power, and decibels
 * are made only for comparing with a gate and for the result. The true peak goes its own way, on
 * the unweighted samples. Nothing is kept between calls.
 */
#include "waves/meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mx::meter {

namespace {

// Stands in for minus infinity, as the logarithm of 0 has no finite value; it lies far below the
// -70 gate, so silent blocks never pass.
constexpr double kSilence = -200.0;

// A second-order filter that remembers its last two inputs and outputs. One object serves one
// channel from its first frame on, in order; sharing it would mix the channels' histories.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must move before the newer one overwrites it, so the order of these
    // assignments matters.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two K-weighting stages, made for `rate` from their analogue corner frequencies.
Biquad Shelf(int rate) {
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  // The tangent bends the corner frequency so that it lands in the right place after the bilinear
  // transform at any rate. The resulting gain is 1 at 0 Hz and rises to `vh`, about 1.58 or 4 dB,
  // at the top.
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gain_db / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1 + k / q + k * k;
  // The numerator 1, -2, 1 sums to 0, so a constant offset is removed entirely.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// The K-weighted squares summed over the channels, frame by frame.
std::vector<double> WeightedPower(const Signal& s) {
  const size_t frames = s.samples.size() / size_t(s.channels);
  std::vector<double> power(frames, 0.0);
  for (int c = 0; c < s.channels; ++c) {
    Biquad shelf = Shelf(s.rate), high_pass = HighPass(s.rate);
    for (size_t f = 0; f < frames; ++f) {
      const double y = high_pass.Step(shelf.Step(s.samples[f * s.channels + c] / 32768.0));
      power[f] += y * y;
    }
  }
  return power;
}

double Lufs(double mean_power) {
  // The -0.691 cancels the gain of the K-weighting near 1 kHz, so a full-scale 997 Hz sine in one
  // channel reads about -3.01 LUFS.
  return mean_power > 0 ? -0.691 + 10 * std::log10(mean_power) : kSilence;
}

// The mean power of every window of `window` frames, stepped by a tenth of a second; a signal
// shorter than one window is one window with silence after it.
std::vector<double> Blocks(const Signal& s, double seconds) {
  std::vector<double> power = WeightedPower(s);
  const size_t window = size_t(s.rate * seconds), step = size_t(s.rate / 10);
  if (power.size() < window) power.resize(window, 0.0);
  // Running sums make each window a single subtraction, however long it is. At 44100 Hz a 0.4 s
  // window is 17640 frames and the step 4410, so one second gives 7 blocks; a tail that fills no
  // window is left out.
  std::vector<double> sums(power.size() + 1, 0.0);
  for (size_t i = 0; i < power.size(); ++i) sums[i + 1] = sums[i] + power[i];
  std::vector<double> blocks;
  for (size_t from = 0; from + window <= power.size(); from += step)
    blocks.push_back((sums[from + window] - sums[from]) / double(window));
  return blocks;
}

double Loudest(const std::vector<double>& blocks) {
  double loudest = 0;
  for (double b : blocks) loudest = std::max(loudest, b);
  return Lufs(loudest);
}

}  // namespace

double MaxMomentary(const Signal& s) {
  return Loudest(Blocks(s, 0.4));
}

double MaxShortTerm(const Signal& s) {
  return Loudest(Blocks(s, 3.0));
}

double Integrated(const Signal& s) {
  const std::vector<double> blocks = Blocks(s, 0.4);
  const auto mean_over = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double b : blocks) {
      if (Lufs(b) > gate) sum += b, ++count;
    }
    return count ? sum / count : 0.0;
  };
  // The second gate lies 10 below the loudness of what passed the first: blocks averaging -20 set
  // it at -30. If nothing passes, the mean is 0, the relative gate falls to -210, and the maximum
  // keeps -70 in force.
  const double relative_gate = Lufs(mean_over(-70.0)) - 10.0;
  return Lufs(mean_over(std::max(-70.0, relative_gate)));
}

double TruePeak(const Signal& s) {
  // Four phases of a windowed sinc, 12 taps each: the values between the samples.
  constexpr int kPhases = 4, kTaps = 12;
  double taps[kPhases][kTaps];
  for (int p = 0; p < kPhases; ++p) {
    for (int t = 0; t < kTaps; ++t) {
      // Tap t reads sample f + t - 5 and the wanted point is f + p/4, so for p = 2 the taps at t =
      // 5 and 6 lie half a sample to either side. The window falls to 0 at a distance of 6.
      const double x = t - kTaps / 2 + 1 - double(p) / kPhases;  // distance to the sample
      const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2));
      taps[p][t] = sinc * window;
    }
  }
  const size_t frames = s.samples.size() / size_t(s.channels);
  double peak = 0;
  for (int c = 0; c < s.channels; ++c) {
    const auto at = [&](int64_t f) {
      // Frames before the start and past the end count as silence, so the taps can reach over both
      // edges; the index is signed because f - 5 can be negative.
      return f < 0 || f >= int64_t(frames) ? 0.0 : s.samples[size_t(f) * s.channels + c] / 32768.0;
    };
    for (size_t f = 0; f < frames; ++f) {
      peak = std::max(peak, std::abs(at(int64_t(f))));
      // Phase 0 falls on the sample itself, which the line above has already taken.
      for (int p = 1; p < kPhases; ++p) {
        double value = 0;
        for (int t = 0; t < kTaps; ++t) value += taps[p][t] * at(int64_t(f) + t - kTaps / 2 + 1);
        peak = std::max(peak, std::abs(value));
      }
    }
  }
  return peak > 0 ? 20 * std::log10(peak) : kSilence;
}

}  // namespace mx::meter
