// The sound device: the six waves' voices mixed and played while the game runs in a window.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/audio_mixer.h"
#include "platform/wave_player.h"

namespace mx {

class SdlAudio : public WavePlayer {
 public:
  // Starts SDL's audio and plays stereo 16-bit at 44100 Hz (or whatever rate the device
  // insists on). On failure returns null with SDL's reason in `error`.
  static std::unique_ptr<SdlAudio> Open(std::string& error);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayWave(int cue, int pan, int volume) override;

  int device_rate() const { return mixer_ ? mixer_->device_rate() : 0; }
  int voice_count();

 private:
  SdlAudio() = default;
  static void Fill(void* self, Uint8* stream, int length);

  std::thread synthesis_;
  bool started_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<AudioMixer> mixer_;
};

// The device's player for the window; without one, null after one line on standard error, and
// the game plays silently.
std::unique_ptr<WavePlayer> OpenSoundOrSilence();

}  // namespace mx
