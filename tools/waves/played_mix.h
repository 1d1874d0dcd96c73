// A seeded game played by the computer player through the frame driver, its sounds mixed as the
// sound device mixes them (the real mixer, its gain and limiter, 44100 Hz stereo): the whole mix,
// or the voices of one cue alone, to measure what a player hears.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mx {

struct PlayedSound {
  int64_t tick;
  int cue, pan, volume;
};

// The sounds started while the greedy player plays ticks 0 .. `ticks` - 1 of the game seeded
// with `seed` at `volume` (pictures from `res_dir`). Empty with `error` set when it cannot run.
std::vector<PlayedSound> PlayedSounds(uint64_t seed, int64_t ticks, int32_t volume,
                                      const std::string& res_dir, std::string& error);

constexpr int kMixRate = 44100;

// The sounds mixed from tick `from` on, each voice started at its tick's 33 ms, stereo
// interleaved; `only_cue` > 0 keeps that cue's voices alone.
std::vector<int16_t> MixPlayedSounds(const std::vector<PlayedSound>& sounds, int64_t from,
                                     int64_t ticks, int only_cue = 0);

// What a player hears of a played stretch: the whole mix's integrated loudness and true peak,
// and each sound of play alone: its loudest momentary and short-term loudness.
struct MixFigures {
  double integrated = 0, true_peak = 0;
  struct Cue {
    int cue;
    const char* what;
    int plays;
    double momentary, short_term;
  };
  std::vector<Cue> cues;  // the slide, the explosion, the refill bonus, the row refill
  const Cue& Of(int cue) const;
};

MixFigures MeasurePlayedSounds(const std::vector<PlayedSound>& sounds, int64_t from, int64_t ticks);

}  // namespace mx
