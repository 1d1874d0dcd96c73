#include "platform/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <span>

#include "platform/shown_text.h"
#include "platform/sound_synth.h"

namespace mx {

namespace {

// The sound libraries below SDL (ALSA, PulseAudio) print lines of their own to standard error
// when there is no device; while this lives, standard error goes nowhere, so that our one
// "no sound: ..." line is all the player reads.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  audio->started_ = true;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::Fill;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (audio->device_ == 0) {
    error = SDL_GetError();
    // SDL still looks for devices in a thread of its own, for a tenth of a second where there
    // are none; quitting the subsystem now would wait for it before the first tick. SDL_Quit
    // at the end of the session ends it.
    audio->started_ = false;
    return nullptr;
  }
  // Made beside the window's first ticks rather than at the first cue or before the first
  // frame; a cue played before they are done waits for them. Only once there is a device: a
  // game without sound would otherwise wait for waves it never plays before its first tick.
#if defined(__EMSCRIPTEN__)
  SoundWaves();  // the browser build has no threads
#else
  audio->synthesis_ = std::thread([] { SoundWaves(); });
#endif
  audio->mixer_ = std::make_unique<AudioMixer>(have.freq, AudioMixer::kPlayGain);
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  if (synthesis_.joinable()) synthesis_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayWave(int cue, int pan, int volume) {
  const SoundWave* wave = WaveOfCue(cue);
  if (!wave) return;
  SDL_LockAudioDevice(device_);
  mixer_->Start(wave->samples, wave->rate, pan, volume);
  SDL_UnlockAudioDevice(device_);
}

int SdlAudio::voice_count() {
  SDL_LockAudioDevice(device_);
  const int count = mixer_->voice_count();
  SDL_UnlockAudioDevice(device_);
  return count;
}

// On SDL's audio thread, with the device locked.
void SdlAudio::Fill(void* self, Uint8* stream, int length) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->mixer_->Mix(
      std::span<int16_t>(reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t)));
}

std::unique_ptr<WavePlayer> OpenSoundOrSilence() {
  std::string error;
  std::unique_ptr<SdlAudio> audio = SdlAudio::Open(error);
  if (!audio) {
    if (error.empty()) error = "the sound device could not be opened";
    std::fprintf(stderr, "miralux3: no sound: %s\n", Escaped(error).c_str());
  }
  return audio;
}

}  // namespace mx
