#include "platform/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <span>
#include <string>

#include "waves/meter.h"

namespace mx {
namespace {

struct WaveCase {
  const char* name;  // as the cue table gives it
  int cue;
  int rate;
  int count;       // round(rate x length)
  int played_at;   // hundredths of a decibel the game gives it at the default Volume
  double peak_db;  // the level it is made at
};

const WaveCase kWaveCases[] = {{"maser3.wav", 2, 44100, 12392, -3500, -1},       // 0.281 s
                               {"explosion1.wav", 4, 11025, 16901, -2000, -3},   // 1.533 s
                               {"tusch.wav", 13, 11025, 16383, -1500, -1},       // 1.486 s
                               {"erschein1.wav", 16, 22050, 18941, -1000, -15},  // 0.859 s
                               {"ballweg.wav", 17, 11025, 18941, -1000, -10},    // 1.718 s
                               {"ploing2.wav", 18, 11025, 16515, -1500, -12}};   // 1.498 s

int Peak(std::span<const int16_t> samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(SoundWaves, FormatsLevelsAndQuietEnds) {
  for (const WaveCase& c : kWaveCases) {
    SCOPED_TRACE(c.name);
    const SoundWave* wave = FindWave(c.name);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(WaveOfCue(c.cue), wave);
    EXPECT_EQ(FindWave(Upper(c.name)), wave);
    EXPECT_EQ(wave->rate, c.rate);
    ASSERT_EQ(int(wave->samples.size()), c.count);
    const std::span<const int16_t> all = wave->samples;
    // At its level within a tenth of a decibel: never clipping, and each where the mix needs it.
    EXPECT_NEAR(20 * std::log10(Peak(all) / 32767.0), c.peak_db, 0.1);
    // No click when a voice starts or ends: zero at both ends, and the first and last quarter
    // millisecond still quiet.
    EXPECT_EQ(all.front(), 0);
    EXPECT_EQ(all.back(), 0);
    const size_t edge = size_t(c.rate / 4000);
    EXPECT_LT(Peak(all.first(edge)), 2000);
    EXPECT_LT(Peak(all.last(edge)), 2000);
  }
}

// As the game turns them down at the default Volume: the explosion is the loudest sound of play,
// the row refill a light cue at least 6 dB under it, and the slide still within 12 dB of that.
TEST(SoundWaves, TheExplosionLeadsTheMix) {
  std::map<int, double> loudness;  // by cue
  for (const WaveCase& c : kWaveCases) {
    const SoundWave& wave = *FindWave(c.name);
    loudness[c.cue] = meter::MaxMomentary({wave.samples, 1, wave.rate}) + c.played_at / 100.0;
  }
  const double explosion = loudness[4], refill = loudness[18], slide = loudness[2];
  EXPECT_GT(explosion, loudness[16]) << "the refill bonus";
  EXPECT_LE(refill, explosion - 6);
  EXPECT_GE(slide, refill - 12);
  EXPECT_GT(explosion, slide);
}

TEST(SoundWaves, OnlyTheSixCuesAndNamesHaveWaves) {
  EXPECT_EQ(SoundWaves().size(), 6u);
  for (int cue : {0, 1, 3, 5, 12, 14, 15, 19, 39, 40, -1})
    EXPECT_EQ(WaveOfCue(cue), nullptr) << cue;
  for (const char* name : {"", "maser3", "maser3.wav ", "ploing.wav"}) {
    EXPECT_EQ(FindWave(name), nullptr) << name;
  }
}

TEST(SoundWaves, AreTheSameEveryTime) {
  const std::vector<SoundWave> again = SynthesizeWaves();
  ASSERT_EQ(again.size(), SoundWaves().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].name, SoundWaves()[i].name);
    EXPECT_TRUE(again[i].samples == SoundWaves()[i].samples) << again[i].name;
  }
}

// Zero crossings per second over a stretch: a rough pitch.
double CrossingsPerSecond(const SoundWave& wave, double from, double to) {
  const size_t first = size_t(from * wave.samples.size());
  const size_t last = size_t(to * wave.samples.size());
  int crossings = 0;
  for (size_t i = first + 1; i < last; ++i) {
    crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
  }
  return crossings * double(wave.rate) / double(last - first);
}

TEST(SoundWaves, SlidesGoTheRightWay) {
  struct Slide {
    const char* name;
    bool rising;
  };
  for (const Slide& s :
       {Slide{"maser3.wav", false}, Slide{"erschein1.wav", true}, Slide{"ballweg.wav", false}}) {
    const SoundWave& wave = *FindWave(s.name);
    const double early = CrossingsPerSecond(wave, 0.05, 0.3);
    const double late = CrossingsPerSecond(wave, 0.45, 0.7);
    EXPECT_EQ(late > 1.5 * early, s.rising) << s.name << ": " << early << " -> " << late;
    EXPECT_EQ(early > 1.5 * late, !s.rising) << s.name << ": " << early << " -> " << late;
  }
}

}  // namespace
}  // namespace mx
