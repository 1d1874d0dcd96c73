#include "screens/score_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace mx {

namespace {

constexpr int kRecordsPerGameType = 8;
constexpr int kPointsOffset = 12;

int RecordOf(int game_type, int place) {
  return (game_type - 1) * kRecordsPerGameType + (place - 1);
}

void PutLittleEndian(std::string& bytes, size_t at, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

int32_t GetLittleEndian(std::string_view bytes, size_t at) {
  uint32_t u = 0;
  for (int k = 0; k < 4; ++k)
    u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
  return static_cast<int32_t>(u);
}

void ClearTable(ScoreTable& table) {
  for (int g = 1; g <= kGameTypes; ++g) {
    for (int p = 1; p <= kPlaces; ++p) {
      table.WinnerName[g][p] = UnnamedWinner();
      table.WinnerPoints[g][p] = 0;
    }
  }
}

std::string Joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "; " + b;
}

std::string Counted(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string SizeProblem(size_t file_size, int whole_records) {
  if (file_size == kScoreFileSize) return "";
  std::string text = Counted(file_size, "byte", "bytes") + ", expected " +
                     std::to_string(kScoreFileSize) + "; read " +
                     Counted(whole_records, "whole record", "whole records");
  if (file_size > kScoreFileSize) text += " and ignored the rest";
  return text;
}

// `bytes` holds at least the first min(file_size, 976) bytes of the file.
std::string Decode(std::string_view bytes, size_t file_size, ScoreTable& table) {
  ClearTable(table);
  const int whole =
      static_cast<int>(std::min<size_t>(bytes.size() / kScoreRecordSize, kScoreRecordCount));
  int cut_names = 0;
  for (int g = 1; g <= kGameTypes; ++g) {
    for (int p = 1; p <= kPlaces; ++p) {
      const int r = RecordOf(g, p);
      if (r >= whole) continue;
      const size_t at = static_cast<size_t>(r) * kScoreRecordSize;
      int length = static_cast<uint8_t>(bytes[at]);
      if (length > kMaxStoredName) {
        length = kMaxStoredName;
        ++cut_names;
      }
      table.WinnerName[g][p] = std::string(bytes.substr(at + 1, length));
      table.WinnerPoints[g][p] = GetLittleEndian(bytes, at + kPointsOffset);
    }
  }
  std::string names;
  if (cut_names > 0) {
    names = "name length above " + std::to_string(kMaxStoredName) + " in " +
            Counted(cut_names, "record", "records") + ", cut to " + std::to_string(kMaxStoredName);
  }
  return Joined(SizeProblem(file_size, whole), names);
}

std::string WithReason(const std::string& what) {
  return what + " (" + std::strerror(errno) + ")";
}

}  // namespace

std::string EncodeScoreFile(const ScoreTable& table) {
  std::string bytes(kScoreFileSize, '\0');
  for (int g = 1; g <= kGameTypes; ++g) {
    for (int p = 1; p <= kPlaces; ++p) {
      const size_t at = static_cast<size_t>(RecordOf(g, p)) * kScoreRecordSize;
      const std::string& name = table.WinnerName[g][p];
      const size_t length = std::min<size_t>(name.size(), kMaxStoredName);
      bytes[at] = static_cast<char>(length);
      name.copy(bytes.data() + at + 1, length);
      PutLittleEndian(bytes, at + kPointsOffset, table.WinnerPoints[g][p]);
    }
  }
  return bytes;
}

std::string DecodeScoreFile(std::string_view bytes, ScoreTable& table) {
  return Decode(bytes, bytes.size(), table);
}

std::string LoadScoreTable(const std::string& path, ScoreTable& table) {
  ClearTable(table);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "is a folder, not a file; no winners read";
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno == ENOENT) return "";  // the first run: the file comes with the first ENTER
    return WithReason("cannot read") + "; no winners read";
  }
  // One byte more than a whole file tells an oversized one without reading all of it.
  std::string bytes(kScoreFileSize + 1, '\0');
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool failed = std::ferror(file) != 0;
  const int read_errno = errno;
  size_t file_size = got;
  if (got > kScoreFileSize && std::fseek(file, 0, SEEK_END) == 0) {
    const long end = std::ftell(file);
    if (end > 0) file_size = static_cast<size_t>(end);
  }
  std::fclose(file);
  if (failed) {
    errno = read_errno;
    return WithReason("cannot read") + "; no winners read";
  }
  bytes.resize(std::min<size_t>(got, kScoreFileSize));
  return Decode(bytes, file_size, table);
}

std::string WriteScoreTemp(const std::string& path, const ScoreTable& table) {
  const std::string temp = path + ".tmp";
  const std::string bytes = EncodeScoreFile(table);
  errno = 0;
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) return WithReason("cannot write " + temp);
  // On the disk before the rename, so the renamed file is never an empty one.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
            std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  int reason = ok ? 0 : errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  if (ok) return "";
  errno = reason;
  std::string problem = WithReason("cannot write " + temp);
  std::remove(temp.c_str());
  return problem;
}

std::string ReplaceWithScoreTemp(const std::string& path) {
  const std::string temp = path + ".tmp";
  errno = 0;
  if (std::rename(temp.c_str(), path.c_str()) == 0) return "";
  std::string problem = WithReason("cannot replace " + path + " by " + temp);
  std::remove(temp.c_str());
  return problem;
}

void ReadScoreFile(Game& g) {
  const std::string problem = LoadScoreTable(g.ScoreFilePath, g.Scores);
  if (!problem.empty())
    std::fprintf(stderr, "miralux3: %s: %s\n", g.ScoreFilePath.c_str(), problem.c_str());
}

void WriteScoreFile(Game& g) {
  std::string problem = WriteScoreTemp(g.ScoreFilePath, g.Scores);
  if (problem.empty()) problem = ReplaceWithScoreTemp(g.ScoreFilePath);
  if (!problem.empty()) {
    std::fprintf(stderr, "miralux3: %s: %s; the winners stay in memory only\n",
                 g.ScoreFilePath.c_str(), problem.c_str());
  }
}

}  // namespace mx
