/*
 * Measures how loud a wave sounds by filtering it, squaring it and averaging over sliding windows.
 * Each sample passes the shelf and then the high pass, whose state carries over from sample to
 * sample, so the order of samples matters. The loudest window is turned into decibels at the end.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mx::testing {

namespace {

// A second-order filter with its coefficients already divided by a0, and the last two inputs and
// outputs as its memory.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values move first; the other way round x2 and y2 would get the new sample.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two K-weighting stages, made for `rate` from their analogue corner frequencies.
Biquad Shelf(int rate) {
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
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
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

}  // namespace

double MaxMomentaryLoudness(std::span<const int16_t> samples, int rate) {
  Biquad shelf = Shelf(rate), high_pass = HighPass(rate);
  std::vector<double> squares;
  for (int16_t s : samples) {
    const double y = high_pass.Step(shelf.Step(s / 32768.0));
    squares.push_back(y * y);
  }
  squares.resize(squares.size() + size_t(rate), 0.0);  // a short wave still fills a window
  // At 48000 Hz the window is 19200 samples and the step 4800, so neighbouring windows share three
  // quarters of their samples.
  const size_t window = size_t(rate * 4 / 10), step = size_t(rate / 10);
  // The floor keeps the logarithm finite: silence gives -0.691 - 120 = -120.691.
  double loudest = 1e-12;
  for (size_t from = 0; from + window <= squares.size(); from += step) {
    double sum = 0;
    for (size_t i = from; i < from + window; ++i) sum += squares[i];
    loudest = std::max(loudest, sum / window);
  }
  return -0.691 + 10 * std::log10(loudest);
}

}  // namespace mx::testing
