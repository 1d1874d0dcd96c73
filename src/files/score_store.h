// Where the winners table is kept between runs. The frame driver reads it at start-up and writes
// it on ENTER through this face; the game keeps it in "vodid.dat", the tests in memory.
#pragma once

#include <optional>
#include <string>

#include "core/world.h"
#include "files/file_seam.h"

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
  // Empty, or a line about the last Save the player should see though it succeeded.
  virtual std::string Note() const { return ""; }
};

// The winners file at a path, written whole or not at all (see PendingFile); a link there is
// followed and its target replaced.
class ScoreFileStore : public ScoreStore {
 public:
  explicit ScoreFileStore(std::string path, FileSeam& files = RealFiles())
      : path_(std::move(path)), files_(files) {}
  std::string Load(ScoreTable& table) override;
  std::string Save(const ScoreTable& table) override;
  std::string Name() const override { return path_; }
  std::string Note() const override { return note_; }

 private:
  std::string path_;
  FileSeam& files_;
  std::string note_;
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

// Reads the file at `path` into the table; a missing file gives the empty table, and so does
// anything but a regular file (a FIFO would block the game). Returns what went wrong, empty if
// nothing did (a missing file included).
std::string LoadScoreTable(const std::string& path, ScoreTable& table);

}  // namespace mx
