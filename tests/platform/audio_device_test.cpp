#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/sdl_audio.h"
#include "platform/sound_synth.h"
#include "temp_dir.h"

namespace mx {
namespace {

// SDL's disk driver plays into a file, so what the device got can be read back.
class AudioDeviceTest : public TempDirTest {
 protected:
  void TearDown() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    unsetenv("SDL_DISKAUDIOFILE");
    TempDirTest::TearDown();
  }

  // Plays `cue` through a device on the disk driver and returns the interleaved frames.
  std::vector<int16_t> PlayToDisk(int cue, int pan, int volume, int& device_rate) {
    const std::string file = PathOf("device.raw");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    std::string error;
    std::unique_ptr<SdlAudio> audio = SdlAudio::Open(error);
    if (!audio) {
      ADD_FAILURE() << error;
      return {};
    }
    device_rate = audio->device_rate();
    audio->PlayWave(cue, pan, volume);
    for (int waited = 0; audio->voice_count() > 0 && waited < 3000; waited += 10) SDL_Delay(10);
    EXPECT_EQ(audio->voice_count(), 0);
    SDL_Delay(100);  // the last block goes to the file
    audio.reset();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> frames(bytes.size() / 2);
    std::memcpy(frames.data(), bytes.data(), frames.size() * 2);
    return frames;
  }
};

TEST_F(AudioDeviceTest, PlaysTheWaveWithItsPanAndVolume) {
  int rate = 0;
  // 20 dB down and 20 dB off the left, with the game's gain: the right channel is the wave at
  // half its level (0.1 x 5), the left at a twentieth.
  const std::vector<int16_t> out = PlayToDisk(2, 2000, -2000, rate);
  const double right = 0.1 * AudioMixer::kPlayGain;
  ASSERT_EQ(rate, 44100);  // as maser3.wav, so no resampling blurs the comparison
  const std::vector<int16_t>& wave = WaveOfCue(2)->samples;
  size_t first_out = 1;
  while (first_out < out.size() && out[first_out] == 0) first_out += 2;
  size_t first_wave = 0;
  while (wave[first_wave] == 0) ++first_wave;
  ASSERT_LT(first_out, out.size()) << "nothing was played";
  const size_t start = (first_out - 1) / 2 - first_wave;
  ASSERT_GE(out.size(), 2 * (start + wave.size()));
  for (size_t k = 0; k < wave.size(); ++k) {
    ASSERT_NEAR(out[2 * (start + k) + 1], wave[k] * right, 0.51) << k;
    ASSERT_NEAR(out[2 * (start + k)], wave[k] * right * 0.1, 0.51) << k;
  }
  for (size_t i = 2 * (start + wave.size()); i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
}

TEST_F(AudioDeviceTest, CuesWithoutAWaveAreIgnored) {
  int rate = 0;
  const std::vector<int16_t> out = PlayToDisk(5, 0, 0, rate);
  EXPECT_FALSE(out.empty());
  for (int16_t s : out) ASSERT_EQ(s, 0);
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
  ::testing::internal::CaptureStderr();
  std::unique_ptr<WavePlayer> player = OpenSoundOrSilence();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(player, nullptr);
  EXPECT_EQ(said.rfind("miralux3: no sound: ", 0), 0u) << said;
  EXPECT_GT(said.size(), std::string("miralux3: no sound: \n").size()) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
}  // namespace mx
