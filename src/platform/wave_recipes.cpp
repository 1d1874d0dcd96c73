#include "platform/wave_recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mx {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = kTwoPi / 2;

// Fixed seeds keep the noise the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  // Uniform in -1..1.
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  uint32_t state_;
};

class LowPass {
 public:
  void SetCutoff(double hertz, int rate) { a_ = 1.0 - std::exp(-kTwoPi * hertz / rate); }
  double Step(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_ = 1.0;
  double y_ = 0.0;
};

// Follows a frequency that changes from sample to sample without jumps in the wave.
class Phase {
 public:
  double Advance(double hertz, int rate) {
    const double now = phase_;
    phase_ = std::fmod(phase_ + kTwoPi * hertz / rate, kTwoPi);
    return now;
  }

 private:
  double phase_ = 0.0;
};

double Seconds(int i, int rate) {
  return double(i) / rate;
}

// From a to b as u goes from 0 to 1, in equal ratios: how pitch glides sound even.
double Glide(double a, double b, double u) {
  return a * std::pow(b / a, u);
}

struct Note {
  double start, end;  // seconds
  double hertz;
  double level;
  double release;  // seconds of fading before the end
};

// Harmonics that grow brighter as the note swells, a little bite at the attack and a little
// vibrato once the note is held: what makes it sound brassy.
void AddBrass(RawWave& out, int rate, const Note& note) {
  const int first = int(note.start * rate);
  const int last = std::min(int(out.size()), int(note.end * rate));
  Phase phase;
  for (int i = first; i < last; ++i) {
    const double t = Seconds(i - first, rate);
    const double swell = std::min(1.0, t / 0.03) * (0.75 + 0.25 * std::exp(-t / 0.08));
    const double envelope = swell * std::min(1.0, Seconds(last - 1 - i, rate) / note.release);
    const double vibrato = 1.0 + 0.006 * std::min(1.0, t / 0.3) * std::sin(kTwoPi * 5.5 * t);
    const double hertz = note.hertz * vibrato;
    const double p = phase.Advance(hertz, rate);
    double tone = 0.0;
    for (int k = 1; k * hertz < 0.45 * rate; ++k) {
      tone += std::pow(envelope, 0.5 * (k - 1)) * std::sin(k * p) / k;
    }
    out[i] += note.level * envelope * tone;
  }
}

// A short bell-like ping: a tone and an inharmonic partial, dying quickly.
void AddPing(RawWave& out, int rate, double start, double hertz, double level) {
  const int first = std::max(0, int(start * rate));
  const int last = std::min(int(out.size()), first + int(0.2 * rate));
  const double partial = 2.76 * hertz;
  for (int i = first; i < last; ++i) {
    const double t = Seconds(i - first, rate);
    double tone = std::sin(kTwoPi * hertz * t);
    if (partial < 0.45 * rate) tone += 0.4 * std::sin(kTwoPi * partial * t) * std::exp(-t / 0.02);
    out[i] += level * tone * std::min(1.0, t / 0.001) * std::exp(-t / 0.045);
  }
}

}  // namespace

RawWave MakeMaser(int rate, int count) {
  RawWave out(count);
  Phase phase, wobble;
  for (int i = 0; i < count; ++i) {
    const double u = double(i) / count;
    // A quick zap down that is held nearly to its end: short, but with body enough to be heard
    // under the rest of the mix.
    const double hertz = Glide(1900.0, 420.0, std::pow(u, 0.6));
    const double p = phase.Advance(hertz, rate);
    const double buzz = std::sin(wobble.Advance(hertz * 0.5, rate));
    const double tone =
        std::sin(p) + 0.45 * std::sin(2 * p) + 0.3 * std::sin(3 * p) + 0.25 * buzz * std::sin(p);
    const double envelope = std::min(1.0, u / 0.02) * (1.0 - 0.25 * u);
    out[i] = std::tanh(1.6 * tone) * envelope;
  }
  return out;
}

RawWave MakeExplosion(int rate, int count) {
  RawWave out(count);
  const double length = Seconds(count, rate);
  Noise noise(0x1F2E3D4Cu);
  LowPass crack, body_first, body_second, rumble_first, rumble_second;
  rumble_first.SetCutoff(110.0, rate);
  rumble_second.SetCutoff(110.0, rate);
  body_first.SetCutoff(700.0, rate);
  body_second.SetCutoff(700.0, rate);
  Phase thump;
  for (int i = 0; i < count; ++i) {
    const double t = Seconds(i, rate);
    // A bright crack, then a dense roar that darkens as it dies, over a deep rumble and a
    // falling thump: the biggest sound of a game, so it is driven into a soft saturation that
    // keeps it full for most of its length.
    crack.SetCutoff(Glide(4500.0, 600.0, std::min(1.0, t / 0.5)), rate);
    const double n = noise.Next();
    const double burst = crack.Step(n) * 1.4 * std::exp(-t / 0.12);
    const double roar = body_second.Step(body_first.Step(n)) * 6.0 * std::exp(-t / 0.6);
    const double rumble = rumble_second.Step(rumble_first.Step(n)) * 14.0 * std::exp(-t / 0.8);
    const double boom = std::sin(thump.Advance(Glide(80.0, 32.0, std::min(1.0, t / 0.6)), rate));
    const double raw = burst + roar + rumble + 0.9 * boom * std::exp(-t / 0.35);
    const double fade = std::min(1.0, (length - t) / 0.5);
    out[i] = std::tanh(3.0 * raw) * fade;
  }
  return out;
}

RawWave MakeTusch(int rate, int count) {
  RawWave out(count, 0.0);
  const double length = Seconds(count, rate);
  // A fanfare: ta-ta-ta climbing through the major chord, then the full chord over the octave
  // below, held and dying away with a shimmer of cymbal on top.
  const Note notes[] = {{0.00, 0.10, 392.00, 0.7, 0.02},   {0.11, 0.21, 523.25, 0.7, 0.02},
                        {0.22, 0.32, 659.25, 0.7, 0.02},   {0.33, length, 783.99, 0.55, 0.6},
                        {0.33, length, 523.25, 0.45, 0.6}, {0.33, length, 659.25, 0.4, 0.6},
                        {0.33, length, 392.00, 0.4, 0.6},  {0.33, length, 261.63, 0.5, 0.6},
                        {0.33, length, 130.81, 0.45, 0.6}};
  for (const Note& note : notes) AddBrass(out, rate, note);
  Noise noise(0x7A11C0DEu);
  LowPass dull;
  dull.SetCutoff(2500.0, rate);
  const int first = int(0.33 * rate);
  for (int i = first; i < count; ++i) {
    const double t = Seconds(i - first, rate);
    const double n = noise.Next();
    const double hiss = n - dull.Step(n);  // what is left above the cut: the cymbal's sizzle
    out[i] += 0.5 * hiss * std::exp(-t / 0.45);
  }
  return out;
}

RawWave MakeErschein(int rate, int count) {
  RawWave out(count, 0.0);
  const double length = Seconds(count, rate);
  Noise noise(0x5EED1234u);
  // Sparkles climbing in pitch, a little uneven in time and pitch so they glitter.
  constexpr int kSparkles = 18;
  for (int n = 0; n < kSparkles; ++n) {
    const double u = double(n) / (kSparkles - 1);
    const double start = 0.015 + u * (length - 0.25) + 0.01 * noise.Next();
    const double hertz = Glide(900.0, 5200.0, u) * (1.0 + 0.04 * noise.Next());
    AddPing(out, rate, start, hertz, 0.6 + 0.4 * std::sin(kPi * u));
  }
  // Beneath them a soft sweep rising with them.
  Phase sweep;
  for (int i = 0; i < count; ++i) {
    const double u = double(i) / count;
    out[i] += 0.25 * std::sin(sweep.Advance(Glide(350.0, 2200.0, u), rate)) * std::sin(kPi * u);
  }
  return out;
}

RawWave MakeBallweg(int rate, int count) {
  RawWave out(count);
  const double length = Seconds(count, rate);
  Phase whistle;
  Noise noise(0xBA11A3A7u);
  LowPass hiss;
  hiss.SetCutoff(1500.0, rate);
  double roll = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = Seconds(i, rate);
    const double u = t / length;
    // Falls fast at first, then ever slower, while the ball rolls slower and slower.
    const double hertz =
        (160.0 + 1700.0 * (1.0 - u) * (1.0 - u)) * (1.0 + 0.03 * std::sin(kTwoPi * 6.0 * t));
    const double p = whistle.Advance(hertz, rate);
    roll += kTwoPi * Glide(11.0, 3.5, u) / rate;
    const double tumble = 0.55 + 0.45 * std::cos(roll);
    const double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (1.0 - u) / 0.3);
    out[i] = envelope *
             (tumble * (std::sin(p) + 0.25 * std::sin(2 * p)) + 0.08 * hiss.Step(noise.Next()));
  }
  return out;
}

RawWave MakePloing(int rate, int count) {
  RawWave out(count);
  Phase phase;
  for (int i = 0; i < count; ++i) {
    const double t = Seconds(i, rate);
    // A light spring: high and short, a cue that a row is back rather than an event.
    const double drop = 1.0 + 0.5 * std::exp(-t / 0.025);  // the quick fall into the note
    const double wobble = 1.0 + 0.1 * std::exp(-t / 0.3) * std::sin(kTwoPi * 7.0 * t);
    const double p = phase.Advance(330.0 * drop * wobble, rate);
    const double twang = std::exp(-t / 0.12);  // overtones die before the note
    const double tone = std::sin(p) + twang * (0.45 * std::sin(2 * p) + 0.2 * std::sin(3 * p));
    out[i] = tone * std::exp(-t / 0.22);
  }
  return out;
}

}  // namespace mx
