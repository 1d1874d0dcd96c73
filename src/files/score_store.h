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
  // Keeps this game's new winners: those of `table` that were not in the table last loaded or
  // saved go into the table stored now, and `table` becomes the result. On failure the stored
  // table stays as it was and so does `table`. Returns what went wrong.
  virtual std::string Save(ScoreTable& table) = 0;
  // How the player knows the store, e.g. its path.
  virtual std::string Name() const = 0;
  // Empty, or a line about the last Save the player should see though it succeeded.
  virtual std::string Note() const { return ""; }
};

// The winners file at a path, written whole or not at all (see PendingFile); a link there is
// followed and its target replaced. A save holds the folder's lock while it reads the file
// again, merges and writes, so games running at once keep each other's winners. A file that
// exists but cannot be read is never replaced; a damaged one is first kept beside it as
// "vodid.dat.damaged".
class ScoreFileStore : public ScoreStore {
 public:
  explicit ScoreFileStore(std::string path, FileSeam& files = RealFiles());
  std::string Load(ScoreTable& table) override;
  std::string Save(ScoreTable& table) override;
  std::string Name() const override { return path_; }
  std::string Note() const override { return note_; }

  // Reads the stored table again, as another game may have saved meanwhile: `table` becomes it,
  // with this game's new winners put in. Returns what went wrong; `table` then stays.
  std::string Reload(ScoreTable& table);

 private:
  std::string KeepDamaged(const std::string& target, const std::string& problem);

  std::string path_;
  FileSeam& files_;
  std::string note_;
  ScoreTable base_;  // the stored table as last read or written
};

// What a demo or a replay tells the player at its start.
inline constexpr const char* kWatchedNote =
    "the winners of this run stay in memory; the winners file is left as it is";

// A demo's or a replay's table: read from the player's file, never written; saves stay in
// memory for the run.
class ReadOnlyScoreStore : public ScoreStore {
 public:
  explicit ReadOnlyScoreStore(std::string path) : path_(std::move(path)) {}
  std::string Load(ScoreTable& table) override;
  std::string Save(ScoreTable&) override { return ""; }
  std::string Name() const override { return path_; }

 private:
  std::string path_;
};

// The file's bytes in memory; an empty optional is a missing file.
class MemoryScoreStore : public ScoreStore {
 public:
  std::string Load(ScoreTable& table) override;
  std::string Save(ScoreTable& table) override;
  std::string Name() const override { return "vodid.dat"; }

  std::optional<std::string> bytes;
  std::string fail_save;  // when set, Save fails with this and keeps the bytes
  int saves = 0;
};

// What reading the winners file found.
struct StoredTable {
  enum class Kind { Missing, Whole, Damaged, Unreadable };
  Kind kind = Kind::Missing;
  std::string problem;  // empty for Missing and Whole
};

// Reads the file at `path` into the table; a missing file gives the empty table, and so does
// anything but a regular file (a FIFO would block the game).
StoredTable ReadStoredTable(const std::string& path, ScoreTable& table);

// The same, returning only what went wrong (empty for a whole or a missing file).
std::string LoadScoreTable(const std::string& path, ScoreTable& table);

}  // namespace mx
