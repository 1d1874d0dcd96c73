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
  Phase phase;
  for (int i = 0; i < count; ++i) {
    const double u = double(i) / count;
    const double p = phase.Advance(Glide(2600.0, 320.0, std::pow(u, 0.7)), rate);
    // Second and third harmonics give the beam its buzz.
    const double tone = std::sin(p) + 0.35 * std::sin(2 * p) + 0.2 * std::sin(3 * p);
    out[i] = tone * std::exp(-3.5 * u);
  }
  return out;
}

RawWave MakeExplosion(int rate, int count) {
  RawWave out(count);
  const double length = Seconds(count, rate);
  Noise noise(0x1F2E3D4Cu);
  LowPass crack, rumble_first, rumble_second;
  rumble_first.SetCutoff(90.0, rate);
  rumble_second.SetCutoff(90.0, rate);
  Phase thump;
  for (int i = 0; i < count; ++i) {
    const double t = Seconds(i, rate);
    // The burst darkens as it dies; the rumble stays low and lasts longer.
    crack.SetCutoff(Glide(3500.0, 250.0, std::min(1.0, t / 0.9)), rate);
    const double n = noise.Next();
    const double burst = crack.Step(n) * std::exp(-t / 0.22);
    const double rumble = rumble_second.Step(rumble_first.Step(n)) * 8.0 * std::exp(-t / 0.55);
    const double boom = std::sin(thump.Advance(Glide(60.0, 30.0, t / length), rate));
    out[i] = burst + rumble + 0.5 * boom * std::exp(-t / 0.4);
  }
  return out;
}

RawWave MakeTusch(int rate, int count) {
  RawWave out(count, 0.0);
  const double length = Seconds(count, rate);
  // Ta-ta-ta on the fifth, then the full chord, held and dying away.
  const Note notes[] = {{0.00, 0.09, 392.00, 0.8, 0.02},  {0.10, 0.19, 392.00, 0.8, 0.02},
                        {0.20, 0.29, 392.00, 0.8, 0.02},  {0.30, length, 261.63, 0.4, 0.5},
                        {0.30, length, 329.63, 0.4, 0.5}, {0.30, length, 392.00, 0.4, 0.5},
                        {0.30, length, 523.25, 0.6, 0.5}};
  for (const Note& note : notes) AddBrass(out, rate, note);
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
    const double drop = 1.0 + 0.6 * std::exp(-t / 0.03);  // the quick fall into the note
    const double wobble = 1.0 + 0.14 * std::exp(-t / 0.45) * std::sin(kTwoPi * 6.5 * t);
    const double p = phase.Advance(196.0 * drop * wobble, rate);
    const double twang = std::exp(-t / 0.25);  // overtones die before the note
    const double tone = std::sin(p) + twang * (0.6 * std::sin(2 * p) + 0.3 * std::sin(3 * p) +
                                               0.15 * std::sin(5 * p));
    out[i] = tone * std::exp(-t / 0.42);
  }
  return out;
}

}  // namespace mx
