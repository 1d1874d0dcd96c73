// Where the winners table is kept between runs. The frame driver reads it at start-up and writes
// it on ENTER through this face; the game keeps it in "vodid.dat", the tests in memory.
#pragma once

#include <optional>
#include <string>

#include "display/world.h"

namespace mx {

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // Fills the table; nothing stored yet gives the empty table. Returns what went wrong, empty if
  // nothing did.
  virtual std::string Load(ScoreTable& table) = 0;
  // Keeps the table; on failure the stored one stays as it was. Returns what went wrong.
  virtual std::string Save(const ScoreTable& table) = 0;
  // How the player knows the store, e.g. its path.
  virtual std::string Name() const = 0;
};

// The winners file at a path.
class ScoreFileStore : public ScoreStore {
 public:
  explicit ScoreFileStore(std::string path) : path_(std::move(path)) {}
  std::string Load(ScoreTable& table) override;
  std::string Save(const ScoreTable& table) override;
  std::string Name() const override { return path_; }

 private:
  std::string path_;
};

// The file's bytes in memory; an empty optional is a missing file.
class MemoryScoreStore : public ScoreStore {
 public:
  std::string Load(ScoreTable& table) override;
  std::string Save(const ScoreTable& table) override;
  std::string Name() const override { return "vodid.dat"; }

  std::optional<std::string> bytes;
  std::string fail_save;  // when set, Save fails with this and keeps the bytes
  int saves = 0;
};

// Reads the file at `path` into the table; a missing file gives the empty table. Returns what
// went wrong, empty if nothing did (a missing file included).
std::string LoadScoreTable(const std::string& path, ScoreTable& table);

// The two halves of a safe write: the new file goes to "PATH.tmp" and is flushed to the disk,
// then renamed over PATH, so a crash in between leaves the old file whole. Each returns what went
// wrong, empty on success.
std::string WriteScoreTemp(const std::string& path, const ScoreTable& table);
std::string ReplaceWithScoreTemp(const std::string& path);

}  // namespace mx
