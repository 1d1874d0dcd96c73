// Writes the game's six synthesized sound waves as WAV files, to listen to and to measure.
//   miralux3-waves OUT_DIR
// or each as the game plays it at `VOLUME`: centred, through the mixer, stereo at 44100 Hz:
//   miralux3-waves --played VOLUME OUT_DIR
// or a minute of a seeded game the computer player plays at the default Volume, mixed as the
// sound device mixes it, written as OUT_DIR/played.wav, with its loudness figures printed:
//   miralux3-waves --game SEED RES_DIR OUT_DIR

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/sound_synth.h"
#include "waves/played_mix.h"

namespace {

void PutLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(tag[i]);
}

// 16-bit PCM in a RIFF file; stereo samples interleaved.
std::vector<char> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels) {
  const uint32_t data_bytes = uint32_t(samples.size() * 2);
  std::vector<char> out;
  PutTag(out, "RIFF");
  PutLittleEndian(out, 36 + data_bytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, uint32_t(channels), 2);
  PutLittleEndian(out, uint32_t(rate), 4);
  PutLittleEndian(out, uint32_t(rate * channels * 2), 4);
  PutLittleEndian(out, uint32_t(channels * 2), 2);
  PutLittleEndian(out, 16, 2);
  PutTag(out, "data");
  PutLittleEndian(out, data_bytes, 4);
  for (int16_t sample : samples) PutLittleEndian(out, uint16_t(sample), 2);
  return out;
}

// The game's attenuation of each wave in hundredths of a decibel, taken off Volume / 10.
int BaseAttenuation(int cue) {
  switch (cue) {
    case 2:
      return 7000;
    case 4:
      return 5500;
    case 13:
    case 18:
      return 5000;
    default:
      return 4500;
  }
}

int CueOf(const mx::SoundWave& wave) {
  for (int cue : {2, 4, 13, 16, 17, 18})
    if (mx::WaveOfCue(cue) == &wave) return cue;
  return 0;
}

// One voice of the wave, started alone at `volume`, mixed to its end.
std::vector<int16_t> Played(const mx::SoundWave& wave, int volume) {
  constexpr int kDeviceRate = 44100;
  const int level = std::min(0, (volume * 5000 + 25000) / 50000 - BaseAttenuation(CueOf(wave)));
  mx::AudioMixer mixer(kDeviceRate, mx::AudioMixer::kPlayGain);
  mixer.Start(wave.samples, wave.rate, 0, level);
  const size_t frames = wave.samples.size() * kDeviceRate / size_t(wave.rate) + 1;
  std::vector<int16_t> out(2 * frames);
  mixer.Mix(out);
  return out;
}

// The played minute: from the first game frame on, 1820 ticks of 33 ms.
constexpr int kMinuteFrom = 1811, kMinuteTo = 1811 + 1820;
constexpr int kDefaultVolume = 35000;

// The files take the names in small letters, whatever case the wave list keeps.
std::string FileName(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream file(path, std::ios::binary);
  if (file.write(bytes.data(), std::streamsize(bytes.size())) && file.flush()) return true;
  std::fprintf(stderr, "miralux3-waves: %s: cannot write\n", path.c_str());
  return false;
}

int PlayedGame(uint64_t seed, const std::string& res_dir, const std::filesystem::path& dir) {
  std::string error;
  const std::vector<mx::PlayedSound> sounds =
      mx::PlayedSounds(seed, kMinuteTo, kDefaultVolume, res_dir, error);
  if (!error.empty()) {
    std::fprintf(stderr, "miralux3-waves: %s\n", error.c_str());
    return 1;
  }
  const std::vector<int16_t> mix = mx::MixPlayedSounds(sounds, kMinuteFrom, kMinuteTo);
  if (!WriteFile(dir / "played.wav", EncodeWav(mix, mx::kMixRate, 2))) return 1;
  const mx::MixFigures f = mx::MeasurePlayedSounds(sounds, kMinuteFrom, kMinuteTo);
  std::printf("seed %llu, ticks %d..%d at Volume %d\n", static_cast<unsigned long long>(seed),
              kMinuteFrom, kMinuteTo - 1, kDefaultVolume);
  std::printf("integrated %.1f LUFS, true peak %.1f dBTP\n", f.integrated, f.true_peak);
  for (const mx::MixFigures::Cue& c : f.cues) {
    std::printf("%-12s cue %2d: %4d plays, loudest momentary %6.1f LUFS, short-term %6.1f LUFS\n",
                c.what, c.cue, c.plays, c.momentary, c.short_term);
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--game") {
    const std::filesystem::path dir = argv[4];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return PlayedGame(std::strtoull(argv[2], nullptr, 10), argv[3], dir);
  }
  const bool played = argc == 4 && std::string(argv[1]) == "--played";
  if (argc != 2 && !played) {
    std::fprintf(stderr,
                 "usage: miralux3-waves [--played VOLUME] OUT_DIR\n"
                 "       miralux3-waves --game SEED RES_DIR OUT_DIR\n");
    return 2;
  }
  const int volume = played ? std::atoi(argv[2]) : 0;
  const std::filesystem::path dir = argv[argc - 1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "miralux3-waves: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  for (const mx::SoundWave& wave : mx::SoundWaves()) {
    const std::vector<char> bytes =
        played ? EncodeWav(Played(wave, volume), 44100, 2) : EncodeWav(wave.samples, wave.rate, 1);
    if (!WriteFile(dir / FileName(wave.name), bytes)) return 1;
  }
  return 0;
}
