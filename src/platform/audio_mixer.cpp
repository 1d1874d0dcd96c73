#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace mx {

double GainOfHundredths(int hundredths) {
  return std::pow(10.0, hundredths / 2000.0);
}

StereoGains GainsOf(int pan, int volume) {
  const double gain = GainOfHundredths(std::min(volume, 0));
  StereoGains gains{gain, gain};
  if (pan > 0) gains.left *= GainOfHundredths(-pan);
  if (pan < 0) gains.right *= GainOfHundredths(pan);
  return gains;
}

void AudioMixer::Start(std::span<const int16_t> samples, int rate, int pan, int volume) {
  if (samples.empty() || rate <= 0) return;
  StereoGains gains = GainsOf(pan, volume);
  gains.left *= gain_;
  gains.right *= gain_;
  voices_.push_back({samples, rate, gains, 0});
}

void AudioMixer::Mix(std::span<int16_t> out) {
  const int frames = int(out.size() / 2);
  sum_.assign(2 * size_t(frames), 0.0);
  std::erase_if(voices_, [&](Voice& voice) { return !MixVoice(voice, frames); });
  Limit();
  for (size_t i = 0; i < sum_.size(); ++i) {
    out[i] = int16_t(std::clamp<long>(std::lround(sum_[i]), -32767, 32767));
  }
}

// Ten explosions at once would otherwise sum far past 16 bits and crackle when clipped. The gain
// drops at once to what the loudest frame needs, then recovers within a few tenths of a second, so
// both channels are turned down together and the waveform keeps its shape.
void AudioMixer::Limit() {
  const double recover = 1.0 - std::exp(-1.0 / (0.1 * device_rate_));
  for (size_t f = 0; f + 1 < sum_.size(); f += 2) {
    limiter_gain_ += (1.0 - limiter_gain_) * recover;
    if (limiter_gain_ > 0.9999) limiter_gain_ = 1.0;  // so a quiet mix comes out exact
    const double loudest = std::max(std::abs(sum_[f]), std::abs(sum_[f + 1]));
    if (loudest * limiter_gain_ > kLimit) limiter_gain_ = kLimit / loudest;
    sum_[f] *= limiter_gain_;
    sum_[f + 1] *= limiter_gain_;
  }
}

bool AudioMixer::MixVoice(Voice& voice, int frames) {
  const int64_t count = int64_t(voice.samples.size());
  for (int f = 0; f < frames; ++f) {
    // Where in the wave this device frame falls, exactly: frames_done * rate / device_rate.
    const int64_t scaled = voice.frames_done * voice.rate;
    const int64_t index = scaled / device_rate_;
    if (index >= count) return false;
    const double fraction = double(scaled % device_rate_) / device_rate_;
    const double here = voice.samples[size_t(index)];
    const double next = index + 1 < count ? voice.samples[size_t(index + 1)] : 0.0;
    const double value = here + (next - here) * fraction;
    sum_[2 * size_t(f)] += value * voice.gains.left;
    sum_[2 * size_t(f) + 1] += value * voice.gains.right;
    ++voice.frames_done;
  }
  return voice.frames_done * voice.rate / device_rate_ < count;
}

}  // namespace mx
