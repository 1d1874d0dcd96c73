#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "platform/sound_synth.h"

namespace mx {
namespace {

TEST(GainsOf, HundredthsOfADecibelToFactors) {
  struct Case {
    int pan, volume;
    double left, right;
  };
  const double third = std::pow(10.0, -0.5);  // -1000: 10 dB down
  const Case cases[] = {{0, 0, 1.0, 1.0},
                        {0, -2000, 0.1, 0.1},
                        {0, -6000, 0.001, 0.001},
                        {2000, 0, 0.1, 1.0},
                        {-2000, 0, 1.0, 0.1},
                        {1000, -1000, 0.1, third},
                        {-1250, -3500, std::pow(10.0, -1.75), std::pow(10.0, -2.375)},
                        {0, 500, 1.0, 1.0}};  // never louder than the wave itself
  for (const Case& c : cases) {
    const StereoGains g = GainsOf(c.pan, c.volume);
    EXPECT_NEAR(g.left, c.left, 1e-12) << c.pan << " " << c.volume;
    EXPECT_NEAR(g.right, c.right, 1e-12) << c.pan << " " << c.volume;
  }
}

struct Frame {
  int left, right;
};

std::vector<Frame> MixFrames(AudioMixer& mixer, int frames) {
  std::vector<int16_t> out(2 * size_t(frames), 12345);
  mixer.Mix(out);
  std::vector<Frame> result;
  for (int f = 0; f < frames; ++f) result.push_back({out[2 * f], out[2 * f + 1]});
  return result;
}

void ExpectFrames(const std::vector<Frame>& frames, int from, int to, Frame want) {
  for (int f = from; f < to; ++f) {
    ASSERT_EQ(frames[f].left, want.left) << "frame " << f;
    ASSERT_EQ(frames[f].right, want.right) << "frame " << f;
  }
}

TEST(AudioMixer, AVoiceKeepsItsGainsWhenALaterOneStarts) {
  const std::vector<int16_t> wave(100, 10000);
  AudioMixer mixer(11025);
  mixer.Start(wave, 11025, 2000, 0);  // right: left 1000, right 10000
  ExpectFrames(MixFrames(mixer, 10), 0, 10, {1000, 10000});
  mixer.Start(wave, 11025, -2000, -2000);  // quiet and left: left 1000, right 100
  EXPECT_EQ(mixer.voice_count(), 2);
  const std::vector<Frame> both = MixFrames(mixer, 100);
  ExpectFrames(both, 0, 90, {2000, 10100});
  ExpectFrames(both, 90, 100, {1000, 100});  // the first has ended, the second goes on
  EXPECT_EQ(mixer.voice_count(), 0);
  ExpectFrames(MixFrames(mixer, 5), 0, 5, {0, 0});
}

TEST(AudioMixer, EveryPlayIsANewVoiceFromItsBeginning) {
  const std::vector<int16_t> up(10, 10000), down(10, -10000);
  AudioMixer mixer(44100);
  mixer.Start(up, 44100, 0, 0);
  ExpectFrames(MixFrames(mixer, 5), 0, 5, {10000, 10000});
  mixer.Start(up, 44100, 0, 0);
  ExpectFrames(MixFrames(mixer, 5), 0, 5, {20000, 20000});
  EXPECT_EQ(mixer.voice_count(), 1);  // the second from its beginning: 5 frames still to come
  mixer.Start(down, 44100, 0, 0);
  mixer.Start(down, 44100, 0, 0);
  const std::vector<Frame> last = MixFrames(mixer, 10);
  ExpectFrames(last, 0, 5, {-10000, -10000});  // 10000 - 20000
  ExpectFrames(last, 5, 10, {-20000, -20000});
  EXPECT_EQ(mixer.voice_count(), 0);
}

// Ten explosions in one frame at the loudest Volume (50000 gives it -500): the sum is turned
// down, never clipped flat and never wrapped round, and the mixer is back to full gain after.
TEST(AudioMixer, TenExplosionsAtOnceAreLimitedNotClipped) {
  const SoundWave& explosion = *WaveOfCue(4);
  AudioMixer one(44100), ten(44100);
  one.Start(explosion.samples, explosion.rate, 0, -500);
  for (int k = 0; k < 10; ++k) ten.Start(explosion.samples, explosion.rate, 0, -500);
  const int frames = int(explosion.samples.size() * 4 + 8);
  const std::vector<Frame> single = MixFrames(one, frames), loud = MixFrames(ten, frames);
  int peak = 0;
  double previous_ratio = 1.0;
  int previous_frame = 0;
  for (int f = 0; f < frames; ++f) {
    const double sum = 10.0 * single[f].left;
    ASSERT_EQ(loud[f].right, loud[f].left) << f;
    ASSERT_LE(std::abs(loud[f].left), int(AudioMixer::kLimit)) << f;
    peak = std::max(peak, std::abs(loud[f].left));
    if (std::abs(sum) < 5000) continue;  // too little to read a gain from
    ASSERT_EQ(loud[f].left > 0, sum > 0) << "wrapped at frame " << f;
    const double ratio = loud[f].left / sum;
    const double rounding = 6.0 / std::abs(sum);  // `single` is rounded to whole numbers
    ASSERT_LE(ratio, 1.0 + rounding) << f;
    // The gain only falls in steps and rises slowly (within a tenth of a second back to full from
    // nothing: at most 1/4410 a frame, over the quiet frames skipped too), so the waveform keeps
    // its shape.
    ASSERT_LT(ratio - previous_ratio, 0.01 + (f - previous_frame) / 4410.0 + 2 * rounding) << f;
    previous_ratio = ratio;
    previous_frame = f;
  }
  EXPECT_GT(peak, int(0.95 * AudioMixer::kLimit));
  // A second later a plain voice comes out as it is.
  MixFrames(ten, 44100);
  const std::vector<int16_t> wave(100, 10000);
  ten.Start(wave, 44100, 0, 0);
  ExpectFrames(MixFrames(ten, 100), 0, 100, {10000, 10000});
}

TEST(AudioMixer, ATriangleAtAQuarterOfTheRateComesOutFourTimesAsLongUnchanged) {
  std::vector<int16_t> triangle(65);
  for (int k = 0; k < 65; ++k) triangle[k] = int16_t(400 * std::min(k, 64 - k));
  AudioMixer mixer(44100);
  mixer.Start(triangle, 11025, 0, 0);
  const std::vector<Frame> out = MixFrames(mixer, 270);
  for (int n = 0; n < 270; ++n) {
    const int want = 100 * std::max(0, std::min(n, 256 - n));
    ASSERT_EQ(out[n].left, want) << n;
    ASSERT_EQ(out[n].right, want) << n;
  }
  EXPECT_EQ(mixer.voice_count(), 0);
}

struct Rates {
  int wave_rate, device_rate;
  int frames;  // a wave of 1000 samples lasts ceil(1000 x device_rate / wave_rate) frames
};

void PrintTo(const Rates& r, std::ostream* os) {
  *os << r.wave_rate << "->" << r.device_rate;
}

class Resampling : public ::testing::TestWithParam<Rates> {};

TEST_P(Resampling, KeepsTheLength) {
  const Rates r = GetParam();
  const std::vector<int16_t> wave(1000, 1000);
  AudioMixer mixer(r.device_rate);
  mixer.Start(wave, r.wave_rate, 0, 0);
  int sounding = 0;
  for (int block = 0; block < 6; ++block) {
    for (const Frame& f : MixFrames(mixer, 1024)) sounding += f.left != 0;
  }
  EXPECT_EQ(sounding, r.frames);
  EXPECT_EQ(mixer.voice_count(), 0);
}

// A 441 Hz sine, mixed in odd-sized pieces, lies on the sine at the device's rate within what
// straight lines between samples can miss.
TEST_P(Resampling, KeepsTheWaveform) {
  const Rates r = GetParam();
  constexpr double kTwoPi = 6.283185307179586, kHertz = 441.0, kLevel = 10000.0;
  std::vector<int16_t> sine(size_t(r.wave_rate / 10));
  for (size_t i = 0; i < sine.size(); ++i) {
    sine[i] = int16_t(std::lround(kLevel * std::sin(kTwoPi * kHertz * i / r.wave_rate)));
  }
  const double step = kTwoPi * kHertz / r.wave_rate;
  const double tolerance = kLevel * step * step / 8 + 1.0;
  AudioMixer mixer(r.device_rate);
  mixer.Start(sine, r.wave_rate, 0, 0);
  const int frames = int(int64_t(sine.size() - 1) * r.device_rate / r.wave_rate);
  std::vector<Frame> out;
  while (int(out.size()) < frames) {
    for (const Frame& f : MixFrames(mixer, 333)) out.push_back(f);
  }
  for (int n = 0; n < frames; ++n) {
    const double want = kLevel * std::sin(kTwoPi * kHertz * n / r.device_rate);
    ASSERT_NEAR(out[n].left, want, tolerance) << n;
    ASSERT_EQ(out[n].right, out[n].left) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(WaveToDevice, Resampling,
                         ::testing::Values(Rates{11025, 44100, 4000}, Rates{22050, 44100, 2000},
                                           Rates{44100, 44100, 1000}, Rates{11025, 48000, 4354},
                                           Rates{22050, 48000, 2177}, Rates{44100, 48000, 1089}),
                         [](const auto& info) {
                           return std::to_string(info.param.wave_rate) + "_to_" +
                                  std::to_string(info.param.device_rate);
                         });

}  // namespace
}  // namespace mx
