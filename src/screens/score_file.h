// The winners tables in "vodid.dat": 61 records of 16 bytes, little-endian. Game type g, place p
// is record (g - 1) * 8 + (p - 1); the three records after each group of five are zeros.
#pragma once

#include <string>
#include <string_view>

#include "display/game.h"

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

// Reads the file at `path` into the table; a missing file gives the empty table. Returns what
// went wrong, empty if nothing did (a missing file included).
std::string LoadScoreTable(const std::string& path, ScoreTable& table);

// The two halves of a safe write: the new file goes to "PATH.tmp" and is flushed to the disk,
// then renamed over PATH, so a crash in between leaves the old file whole. Each returns what went
// wrong, empty on success.
std::string WriteScoreTemp(const std::string& path, const ScoreTable& table);
std::string ReplaceWithScoreTemp(const std::string& path);

// At start-up and after ENTER. Problems are told in one line on standard error; the table stays in
// memory and the game goes on.
void ReadScoreFile(Game& g);
void WriteScoreFile(Game& g);

}  // namespace mx
