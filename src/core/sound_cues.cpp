/*
 * Cues raised during a frame are only flagged with a pan; PlaySoundCues later plays each flagged
 * one once, in kWaves order, and clears the flags.
 */
#include "core/sound_cues.h"

#include <algorithm>

#include "core/floor.h"

namespace mx {

namespace {

struct Wave {
  int cue;
  int base_attenuation;
};

// In the order they are played.
constexpr Wave kWaves[] = {{kCueSlide, 7000}, {kCueExplosion, 5500},   {kCueFanfare, 5000},
                           {kCueBonus, 4500}, {kCueStorageFull, 4500}, {kCueRefill, 5000}};

}  // namespace

void TriggerSoundCue(const World& g, FrameOut& out, int cue, int x) {
  if (cue < 0 || cue >= kCueSlots) return;
  out.SoundCues[cue].Flag = true;
  // Maps x from 0 to ScreenWidth onto -2000 to 2000: at width 800, x = 600 gives 1000. A repeated
  // cue keeps the last pan.
  out.SoundCues[cue].Pan = x * 4000 / g.ScreenWidth - 2000;
}

void PlaySoundCues(const World& g, FrameOut& out, Platform& platform) {
  out.SoundsPlayed.clear();
  if (g.SoundOn) {
    for (const Wave& wave : kWaves) {
      if (!out.SoundCues[wave.cue].Flag) continue;
      int volume = std::min(0, RoundHalfEven(g.Volume * 5000.0 / 50000.0) - wave.base_attenuation);
      int pan = out.SoundCues[wave.cue].Pan;
      platform.PlayWave(wave.cue, pan, volume);
      out.SoundsPlayed.push_back({wave.cue, pan, volume});
    }
  }
  // Cleared even with sound off, so old cues don't play once it is on.
  for (SoundCue& cue : out.SoundCues) cue.Flag = false;
}

}  // namespace mx
