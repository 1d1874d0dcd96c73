// Where the player's settings are kept between runs (a file on the desktop, the page's local
// storage in the browser), and the keeper that writes them as they change: at once after a change,
// then at most once a second while they go on changing, and whatever is left when the game ends.
// A problem is one line for the player; the game goes on with what it has.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/kept_settings.h"
#include "app/messages.h"
#include "files/file_seam.h"

namespace mx {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Fills `out` (start values where nothing usable is kept). Returns one line about what went
  // wrong, empty when nothing did (nothing kept yet included).
  virtual std::string Load(KeptSettings& out) = 0;
  // Keeps them; returns what went wrong, empty if nothing did.
  virtual std::string Save(const KeptSettings& settings) = 0;
  // How the player knows the store, e.g. its path.
  virtual std::string Name() const = 0;
  // True when Load found what it could read or nothing at all: only then may Save replace it.
  virtual bool MayReplace() const { return true; }
};

// settings.json at a path; written whole through a temporary (PendingFile), its folder made when
// missing. A file that exists but cannot be read is never replaced.
class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(std::string path, FileSeam& files = RealFiles())
      : path_(std::move(path)), files_(files) {}
  std::string Load(KeptSettings& out) override;
  std::string Save(const KeptSettings& settings) override;
  std::string Name() const override { return path_; }
  bool MayReplace() const override { return may_replace_; }

 private:
  std::string path_;
  FileSeam& files_;
  bool may_replace_ = true;
};

class SettingsKeeper {
 public:
  static constexpr uint64_t kMinMillisecondsApart = 1000;

  SettingsKeeper(SettingsStore& store, MessageSink& messages)
      : store_(store), messages_(messages) {}
  // The settings to start with, as kept (start values where nothing usable is).
  KeptSettings Load();
  // The settings as they stand at `now_ms` (any steady clock): written when they differ from the
  // kept ones and the last write is at least a second ago.
  void Update(const KeptSettings& now, uint64_t now_ms);
  // The game ends: written unless the store already holds them.
  void Finish(const KeptSettings& now);

 private:
  void Write(const KeptSettings& now);

  SettingsStore& store_;
  MessageSink& messages_;
  std::optional<KeptSettings> kept_;  // what the store holds, as far as we know
  KeptSettings started_;              // what the game started with
  std::optional<uint64_t> last_write_ms_;
  bool stopped_ = false;  // a store that may not be replaced, or a write that failed
};

}  // namespace mx
