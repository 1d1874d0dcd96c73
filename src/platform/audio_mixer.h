// Voices of the sound waves, mixed into the interleaved stereo 16-bit frames a sound device
// plays. Pure arithmetic, so it can be checked sample by sample.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mx {

struct StereoGains {
  double left = 1.0;
  double right = 1.0;
};

// A level in hundredths of a decibel (0 is full, -2000 a tenth) as a factor.
double GainOfHundredths(int hundredths);
// Volume (<= 0; louder is taken as 0) and pan (-2000 left .. 2000 right; each hundredth of a
// decibel of pan attenuates the opposite channel by as much).
StereoGains GainsOf(int pan, int volume);

class AudioMixer {
 public:
  // `gain` scales the sum of the voices before the limiter (1: the voices as they are).
  explicit AudioMixer(int device_rate, double gain = 1.0)
      : device_rate_(device_rate), gain_(gain) {}

  // A new voice of the mono wave from its beginning, with gains fixed now. The samples must
  // outlive the voice.
  void Start(std::span<const int16_t> samples, int rate, int pan, int volume);
  // Fills `out` (left, right, left, right, ...) with the next frames of all voices and drops
  // the voices that have ended. A sum beyond the limit is turned down smoothly, never clipped.
  void Mix(std::span<int16_t> out);

  // The loudest sample the mixer lets out: 1.5 dB under full scale, so that even a limited mix
  // keeps its true peak (between the samples) under -1 dBTP.
  static constexpr double kLimit = 27500.0;
  // The game's gain (+14 dB): the waves' attenuations put an explosion at the default Volume 20
  // dB under the wave's own level, which left a played minute near -34 LUFS; with it a played
  // minute measures about -20 LUFS (miralux3-waves --game). The steps between the waves and
  // across Volume stay as they are.
  static constexpr double kPlayGain = 5.0;

  int device_rate() const { return device_rate_; }
  int voice_count() const { return int(voices_.size()); }

 private:
  struct Voice {
    std::span<const int16_t> samples;
    int rate;
    StereoGains gains;
    int64_t frames_done;  // device frames already played
  };

  // Adds the voice's next frames into `sum`; false once it has nothing more to play.
  bool MixVoice(Voice& voice, int frames);
  // Scales the frames of `sum_` down where they would pass the limit.
  void Limit();

  int device_rate_;
  double gain_;
  std::vector<Voice> voices_;
  std::vector<double> sum_;    // interleaved, kept between calls
  double limiter_gain_ = 1.0;  // goes back to 1 slowly after a loud stretch
};

}  // namespace mx
