/*
 * Plays a seeded game without pictures and notes each sound it starts, then turns that list into
 * audio and into loudness figures. The list is the only link between the steps, so one played game
 * can be mixed many times, whole or one cue at a time. The mixer relies on the list being in tick
 * order, as the recording leaves it. In the mixing and measuring functions `ticks` is the end
 * tick, itself left out, and not a length.
 */
#include "waves/played_mix.h"

#include "app/frame_driver.h"
#include "app/messages.h"
#include "files/score_store.h"
#include "platform/audio_mixer.h"
#include "platform/platform.h"
#include "platform/sound_synth.h"
#include "player/computer_player.h"
#include "waves/meter.h"

namespace mx {

namespace {

// Keeps the sounds the tick starts, with the tick.
class ListeningPlatform : public HeadlessPlatform {
 public:
  // Holds the world by reference to read its frame counter at each sound, so the world must
  // outlive the platform.
  explicit ListeningPlatform(const World& g) : g_(g) {}
  void PlayWave(int cue, int pan, int volume) override {
    sounds.push_back({g_.FrameCount, cue, pan, volume});
  }
  std::vector<PlayedSound> sounds;

 private:
  const World& g_;
};

}  // namespace

std::vector<PlayedSound> PlayedSounds(uint64_t seed, int64_t ticks, int32_t volume,
                                      const std::string& res_dir, std::string& error) {
  GameRun run;
  run.settings.ResourceDir = res_dir;
  run.settings.Seed = seed;
  run.settings.Start.Volume = volume;
  run.settings.DrawPictures = false;  // the sounds do not depend on the picture
  MemoryScoreStore scores;
  CollectedMessages messages;
  FrameDriver driver(run, scores, messages);
  ListeningPlatform platform(run.world);
  const std::unique_ptr<ComputerPlayer> player = MakeComputerPlayer("greedy");
  while (run.world.FrameCount < ticks) {
    // The player's input goes into the world before the tick that is to act on it.
    for (const InputEvent& e : player->Events(run.world)) DeliverInputEvent(run.world, e);
    const TickResult result = driver.Tick(platform);
    if (!result.ok) {
      // A failed tick discards the sounds gathered so far. `error` is not cleared on success, so
      // the caller must pass it in empty.
      error = result.error;
      return {};
    }
  }
  return platform.sounds;
}

std::vector<int16_t> MixPlayedSounds(const std::vector<PlayedSound>& sounds, int64_t from,
                                     int64_t ticks, int only_cue) {
  // A fresh mixer for each call, so no voice carries over from an earlier mix.
  AudioMixer mixer(kMixRate, AudioMixer::kPlayGain);
  // Tick t starts at t x 33 ms: 1455.3 frames a tick, rounded where each tick begins.
  const auto frame_of = [](int64_t tick) { return tick * kMixRate * 33 / 1000; };
  // Sized by the same rounding as the ticks below, so their frame counts add up to it exactly:
  // ticks 0 to 2 take 1455 frames each and tick 3 takes 1456, as 4 x 1455.3 is cut to 5821.
  std::vector<int16_t> out(2 * size_t(frame_of(ticks) - frame_of(from)));
  size_t next = 0, done = 0;
  for (int64_t tick = from; tick < ticks; ++tick) {
    for (; next < sounds.size() && sounds[next].tick <= tick; ++next) {
      const PlayedSound& s = sounds[next];
      // Sounds from before `from` are passed over, not started late, so a voice still ringing at
      // that point is missing from the mix.
      if (s.tick < tick || (only_cue > 0 && s.cue != only_cue)) continue;
      if (const SoundWave* wave = WaveOfCue(s.cue))
        mixer.Start(wave->samples, wave->rate, s.pan, s.volume);
    }
    const size_t frames = size_t(frame_of(tick + 1) - frame_of(tick));
    mixer.Mix(std::span<int16_t>(out).subspan(2 * done, 2 * frames));
    done += frames;
  }
  return out;
}

// A cue without figures gets the first entry instead, so `cues` must not be empty.
const MixFigures::Cue& MixFigures::Of(int cue) const {
  for (const Cue& c : cues)
    if (c.cue == cue) return c;
  return cues.front();
}

MixFigures MeasurePlayedSounds(const std::vector<PlayedSound>& sounds, int64_t from,
                               int64_t ticks) {
  MixFigures figures;
  const std::vector<int16_t> mix = MixPlayedSounds(sounds, from, ticks);
  figures.integrated = meter::Integrated({mix, 2, kMixRate});
  figures.true_peak = meter::TruePeak({mix, 2, kMixRate});
  // Only these cues get figures of their own; any other sound still counts in the whole mix.
  const std::pair<int, const char*> play_sounds[] = {
      {2, "slide"}, {4, "explosion"}, {16, "refill bonus"}, {18, "row refill"}};
  for (const auto& [cue, what] : play_sounds) {
    int plays = 0;
    for (const PlayedSound& s : sounds) plays += s.cue == cue && s.tick >= from && s.tick < ticks;
    // Mixed anew with the other cues left out, over the same stretch, so that nothing else adds to
    // this cue's loudness.
    const std::vector<int16_t> alone = MixPlayedSounds(sounds, from, ticks, cue);
    figures.cues.push_back({cue, what, plays, meter::MaxMomentary({alone, 2, kMixRate}),
                            meter::MaxShortTerm({alone, 2, kMixRate})});
  }
  return figures;
}

}  // namespace mx
