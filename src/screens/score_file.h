// The winners tables in "vodid.dat": 61 records of 16 bytes, little-endian. Game type g, place p
// is record (g - 1) * 8 + (p - 1); the three records after each group of five are zeros.
#pragma once

#include <string>
#include <string_view>

#include "core/world.h"

namespace mx {

constexpr int kScoreRecordSize = 16;
constexpr int kScoreRecordCount = 61;
constexpr int kScoreFileSize = kScoreRecordSize * kScoreRecordCount;
constexpr int kMaxStoredName = 8;

// The name of a place nobody has named.
inline std::string UnnamedWinner() {
  return std::string(1, '-');
}

// The whole file for this table.
std::string EncodeScoreFile(const ScoreTable& table);

// Fills the table from the bytes of a file, record by record as far as each is whole; places
// without a whole record get "-" and 0. Returns what was wrong with the bytes, empty if nothing.
std::string DecodeScoreFile(std::string_view bytes, ScoreTable& table);

// The same for a file of `file_size` bytes of which `bytes` holds the first (at most a whole
// file's worth), so an oversized file is told without reading all of it.
std::string DecodeScoreFilePrefix(std::string_view bytes, size_t file_size, ScoreTable& table);

// Every place "-" with 0 points, as before the first game.
void ClearScoreTable(ScoreTable& table);

}  // namespace mx
