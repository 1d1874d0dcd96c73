/*
 * Cues raised during a frame set a flag and a pan in the game state; the play step turns flagged
 * ones into waves, then clears all flags.
 */
#include "display/sound_cues.h"

#include <algorithm>

#include "display/floor.h"

namespace mx {

namespace {

struct Wave {
  int cue;
  int base_attenuation;
};

// In the order they are played.
constexpr Wave kWaves[] = {{2, 7000}, {4, 5500}, {13, 5000}, {16, 4500}, {17, 4500}, {18, 5000}};

}  // namespace

void TriggerSoundCue(Game& g, int cue, int x) {
  if (cue < 0 || cue >= kCueSlots) return;
  g.SoundCues[cue].Flag = true;
  // Maps x across the screen to -2000..2000: at width 800, x 400 gives 0 and x 800 gives 2000.
  g.SoundCues[cue].Pan = x * 4000 / g.ScreenWidth - 2000;
}

void PlaySoundCues(Game& g, Platform& platform) {
  g.SoundsPlayed.clear();
  if (g.SoundOn) {
    for (const Wave& wave : kWaves) {
      if (!g.SoundCues[wave.cue].Flag) continue;
      // Never above 0: Volume 20000 gives 2000 - 7000 = -5000 for cue 2.
      int volume = std::min(0, RoundHalfEven(g.Volume * 5000.0 / 50000.0) - wave.base_attenuation);
      int pan = g.SoundCues[wave.cue].Pan;
      platform.PlayWave(wave.cue, pan, volume);
      g.SoundsPlayed.push_back({wave.cue, pan, volume});
    }
  }
  // Cleared with sound off too, so old cues don't play when it is switched on.
  for (SoundCue& cue : g.SoundCues) cue.Flag = false;
}

}  // namespace mx
