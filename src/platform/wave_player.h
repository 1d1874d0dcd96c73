// Whatever makes the sound cues audible; the window hands its waves to one once it has one.
#pragma once

namespace mx {

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // As Platform::PlayWave: a new voice of cue `cue`, pan and volume in hundredths of a decibel.
  virtual void PlayWave(int cue, int pan, int volume) = 0;
};

}  // namespace mx
