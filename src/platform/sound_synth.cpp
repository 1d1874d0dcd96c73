#include "platform/sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/wave_recipes.h"

namespace mx {

namespace {

struct Recipe {
  const char* name;
  int rate;
  int milliseconds;
  double peak_db;  // loudest sample, in decibels under full scale
  RawWave (*make)(int rate, int count);
};

// Names as the wave list holds them: three with the extension in capitals. The peaks balance
// the mix as the game turns each wave down: the explosion is the reward and the loudest of the
// play sounds, the row refill a light cue well under it, the slide (turned down most) at full
// level so that it is still heard; the explosion 2 dB under full level leaves the slide within
// reach of it when several explode together.
const Recipe kRecipes[] = {{"maser3.WAV", 44100, 281, -1.0, MakeMaser},
                           {"explosion1.WAV", 11025, 1533, -3.0, MakeExplosion},
                           {"tusch.wav", 11025, 1486, -1.0, MakeTusch},
                           {"erschein1.wav", 22050, 859, -15.0, MakeErschein},
                           {"ballweg.wav", 11025, 1718, -10.0, MakeBallweg},
                           {"ploing2.WAV", 11025, 1498, -12.0, MakePloing}};

struct CueWave {
  int cue;
  const char* name;
};

const CueWave kCueWaves[] = {{2, "maser3.wav"},     {4, "explosion1.wav"}, {13, "tusch.wav"},
                             {16, "erschein1.wav"}, {17, "ballweg.wav"},   {18, "ploing2.wav"}};

constexpr double kFadeInSeconds = 0.003;
constexpr double kFadeOutSeconds = 0.010;

// rate x length, rounded; exact in whole numbers.
int SampleCount(int rate, int milliseconds) {
  return (rate * milliseconds + 500) / 1000;
}

// An offset would make the ends jump when a voice starts and stops.
void RemoveOffset(RawWave& wave, int rate) {
  const double keep = 1.0 - 6.283185307179586 * 20.0 / rate;  // high pass at about 20 Hz
  double previous_in = 0.0, previous_out = 0.0;
  for (double& x : wave) {
    const double in = x;
    x = previous_out = in - previous_in + keep * previous_out;
    previous_in = in;
  }
}

// Both ends fade from and to exactly zero, so starting or stopping a voice never clicks.
void FadeEnds(RawWave& wave, int rate) {
  const int count = int(wave.size());
  const auto fade = [](int step, int steps) {
    const double s = std::sin(1.5707963267948966 * step / steps);
    return s * s;
  };
  const int fade_in = std::max(1, int(kFadeInSeconds * rate));
  const int fade_out = std::max(1, int(kFadeOutSeconds * rate));
  for (int i = 0; i < std::min(fade_in, count); ++i) wave[i] *= fade(i, fade_in);
  for (int j = 0; j < std::min(fade_out, count); ++j) wave[count - 1 - j] *= fade(j, fade_out);
}

std::vector<int16_t> Level(const RawWave& wave, double peak_db) {
  double peak = 0.0;
  for (double x : wave) peak = std::max(peak, std::abs(x));
  const double scale = peak > 0.0 ? 32767 * std::pow(10.0, peak_db / 20) / peak : 0.0;
  std::vector<int16_t> samples(wave.size());
  std::transform(wave.begin(), wave.end(), samples.begin(),
                 [scale](double x) { return int16_t(std::lround(x * scale)); });
  return samples;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator std::equal rather than std::ranges::equal, which emcc's library lacks.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::vector<SoundWave> SynthesizeWaves() {
  std::vector<SoundWave> waves;
  for (const Recipe& recipe : kRecipes) {
    RawWave raw = recipe.make(recipe.rate, SampleCount(recipe.rate, recipe.milliseconds));
    RemoveOffset(raw, recipe.rate);
    FadeEnds(raw, recipe.rate);
    waves.push_back({recipe.name, recipe.rate, Level(raw, recipe.peak_db)});
  }
  return waves;
}

const std::vector<SoundWave>& SoundWaves() {
  static const std::vector<SoundWave> waves = SynthesizeWaves();
  return waves;
}

const SoundWave* FindWave(std::string_view name) {
  for (const SoundWave& wave : SoundWaves()) {
    if (SameIgnoringCase(wave.name, name)) return &wave;
  }
  return nullptr;
}

const SoundWave* WaveOfCue(int cue) {
  for (const CueWave& c : kCueWaves) {
    if (c.cue == cue) return FindWave(c.name);
  }
  return nullptr;
}

}  // namespace mx
