/*
 * Converts the winners tables to and from a file image of fixed size. Each record holds a length
 * byte, up to eight name bytes and, from byte 12, the points. Both directions find a record
 * through RecordOf, so they must change together. Decoding never rejects a file: it takes what is
 * whole and returns a text about the rest.
 */
#include "screens/score_file.h"

#include <algorithm>
#include <cstdint>

namespace mx {

namespace {

constexpr int kRecordsPerGameType = 8;
constexpr int kPointsOffset = 12;

// Game type and place both count from 1: type 2, place 3 is record 10, which starts at byte 160.
int RecordOf(int game_type, int place) {
  return (game_type - 1) * kRecordsPerGameType + (place - 1);
}

// Shifting the unsigned value keeps negative points well defined; 258 is stored as the bytes 2, 1,
// 0, 0.
void PutLittleEndian(std::string& bytes, size_t at, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

// The inner cast to uint8_t matters where char is signed: a byte of 0xFF would otherwise widen to
// all ones and overwrite the higher bytes.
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

// For 40 bytes the text is "40 bytes, expected 976; read 2 whole records".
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
      // Keeps the reads below inside `bytes`; a skipped place holds what ClearTable gave it.
      if (r >= whole) continue;
      const size_t at = static_cast<size_t>(r) * kScoreRecordSize;
      // Read as unsigned, so a length byte of 200 is seen as too long and cut, not taken as
      // negative.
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

}  // namespace

std::string EncodeScoreFile(const ScoreTable& table) {
  // Starting from zeros settles the bytes no field writes: the rest of a short name, bytes 9 to 11
  // and the unused records.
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

std::string DecodeScoreFilePrefix(std::string_view bytes, size_t file_size, ScoreTable& table) {
  return Decode(bytes, file_size, table);
}

void ClearScoreTable(ScoreTable& table) {
  ClearTable(table);
}

}  // namespace mx
