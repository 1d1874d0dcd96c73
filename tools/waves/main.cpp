// Writes the game's six synthesized sound waves as WAV files, to listen to and to measure.
//   miralux3-waves OUT_DIR

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound_synth.h"

namespace {

void PutLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

// Mono 16-bit PCM in a RIFF file.
std::vector<char> EncodeWav(const mx::SoundWave& wave) {
  const uint32_t data_bytes = uint32_t(wave.samples.size() * 2);
  std::vector<char> out;
  PutTag(out, "RIFF");
  PutLittleEndian(out, 36 + data_bytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, uint32_t(wave.rate), 4);
  PutLittleEndian(out, uint32_t(wave.rate) * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  PutTag(out, "data");
  PutLittleEndian(out, data_bytes, 4);
  for (int16_t sample : wave.samples) PutLittleEndian(out, uint16_t(sample), 2);
  return out;
}

// The files take the names in small letters, whatever case the wave list keeps.
std::string FileName(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: miralux3-waves OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "miralux3-waves: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  for (const mx::SoundWave& wave : mx::SoundWaves()) {
    const std::filesystem::path path = dir / FileName(wave.name);
    const std::vector<char> bytes = EncodeWav(wave);
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush()) {
      std::fprintf(stderr, "miralux3-waves: %s: cannot write\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
