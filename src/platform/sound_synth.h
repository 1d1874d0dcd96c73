// The game's six sound waves. They are made by our own code when the game starts, the same every
// time; nothing is read from disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mx {

// Mono, 16 bits per sample.
struct SoundWave {
  std::string name;  // as the wave list holds it
  int rate = 0;      // samples per second
  std::vector<int16_t> samples;
};

// Makes all six afresh.
std::vector<SoundWave> SynthesizeWaves();
// The six, made once on the first call and kept for the whole run.
const std::vector<SoundWave>& SoundWaves();
// By name without regard to case; null when there is none of that name.
const SoundWave* FindWave(std::string_view name);
// The wave that sound cue `cue` plays; null for the cues without one.
const SoundWave* WaveOfCue(int cue);

}  // namespace mx
