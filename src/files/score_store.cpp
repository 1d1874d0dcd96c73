#include "files/score_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/file_identity.h"
#include "files/folder_lock.h"
#include "files/pending_file.h"
#include "screens/score_file.h"
#include "screens/score_merge.h"

namespace mx {

namespace {

// A damaged file bigger than this is not copied aside (nor replaced).
constexpr uint64_t kLargestDamagedCopy = uint64_t(64) << 20;

std::string WithReason(const std::string& what, int reason) {
  return what + " (" + std::strerror(reason) + ")";
}

// Reads up to `limit` bytes; false with errno set on a read error.
bool ReadUpTo(int fd, size_t limit, std::string& bytes) {
  bytes.assign(limit, '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return true;
}

StoredTable Unreadable(const std::string& why) {
  return {StoredTable::Kind::Unreadable, why + "; no winners read"};
}

// Opens the file for reading without blocking on a FIFO; -1 with `stored` telling why.
int OpenStored(const std::string& path, StoredTable& stored, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      stored = {};  // the first run: the file comes with the first ENTER
    } else if (errno == EISDIR) {
      stored = Unreadable("is a folder, not a file");
    } else {
      stored = Unreadable(WithReason("cannot read", errno));
    }
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    stored = Unreadable("is " + KindOfNonRegular(path) + ", not a regular file");
    return -1;
  }
  return fd;
}

}  // namespace

StoredTable ReadStoredTable(const std::string& path, ScoreTable& table) {
  ClearScoreTable(table);
  StoredTable stored;
  struct stat st {};
  const int fd = OpenStored(path, stored, st);
  if (fd < 0) return stored;
  // One byte more than a whole file tells an oversized one without reading all of it.
  std::string bytes;
  if (!ReadUpTo(fd, kScoreFileSize + 1, bytes)) {
    const int reason = errno;
    ::close(fd);
    return Unreadable(WithReason("cannot read", reason));
  }
  ::close(fd);
  const size_t got = bytes.size();
  const size_t file_size = got > kScoreFileSize ? static_cast<size_t>(st.st_size) : got;
  bytes.resize(std::min<size_t>(got, kScoreFileSize));
  stored.problem = DecodeScoreFilePrefix(bytes, file_size, table);
  stored.kind = stored.problem.empty() ? StoredTable::Kind::Whole : StoredTable::Kind::Damaged;
  return stored;
}

std::string LoadScoreTable(const std::string& path, ScoreTable& table) {
  return ReadStoredTable(path, table).problem;
}

ScoreFileStore::ScoreFileStore(std::string path, FileSeam& files)
    : path_(std::move(path)), files_(files) {
  ClearScoreTable(base_);
}

std::string ScoreFileStore::Load(ScoreTable& table) {
  const StoredTable stored = ReadStoredTable(path_, table);
  base_ = table;
  if (stored.kind == StoredTable::Kind::Unreadable) {
    ClearScoreTable(base_);
    return stored.problem + "; it is left as it is and the winners of this run are not saved";
  }
  return stored.problem;
}

// A copy of the damaged file's every byte beside it, as "NAME.damaged" (the latest only), with
// the damaged file's mode. Returns what went wrong.
std::string ScoreFileStore::KeepDamaged(const std::string& target, const std::string& problem) {
  struct stat st {};
  const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return WithReason("cannot read it again", errno);
  std::string bytes;
  const bool read = ::fstat(fd, &st) == 0 &&
                    static_cast<uint64_t>(st.st_size) <= kLargestDamagedCopy &&
                    ReadUpTo(fd, static_cast<size_t>(st.st_size), bytes);
  const int reason = errno;
  ::close(fd);
  if (!read) {
    if (static_cast<uint64_t>(st.st_size) > kLargestDamagedCopy)
      return "it is damaged and too large to keep a copy of (" + std::to_string(st.st_size) +
             " bytes)";
    return WithReason("cannot read it again", reason);
  }
  const std::string copy = target + ".damaged";
  PendingFile file(files_);
  std::string error;
  if (!file.Open(copy, error, target) || !file.Write(bytes, error) || !file.Commit(error))
    return "it is damaged and no copy could be kept: " + error;
  note_ = "was damaged (" + problem + "); its bytes are kept in " + copy;
  return "";
}

// The message names the store already; PendingFile's lines start with the path, so it goes.
std::string ScoreFileStore::Save(ScoreTable& table) {
  note_.clear();
  FileIdentity where;
  std::string reason;
  if (!IdentifyFile(path_, where, reason)) return "cannot write: " + reason;
  FolderLock lock(where.folder);
  if (!lock.held()) return "not saved: " + lock.problem();
  ScoreTable stored;
  const StoredTable now = ReadStoredTable(path_, stored);
  if (now.kind == StoredTable::Kind::Unreadable) {
    std::string why = now.problem.substr(0, now.problem.rfind("; no winners read"));
    return "not saved: " + why + "; it is left as it is";
  }
  if (now.kind == StoredTable::Kind::Damaged) {
    const std::string kept = KeepDamaged(where.Path(), now.problem);
    if (!kept.empty()) return "not saved: " + kept;
  }
  // Unchanged since this game read it, the table is this game's to write as it stands; changed
  // by another game meanwhile, this game's new winners go into it.
  if (EncodeScoreFile(stored) == EncodeScoreFile(base_)) {
    stored = table;
  } else {
    MergeNewEntries(base_, table, stored);
  }
  PendingFile file(files_);
  std::string error;
  if (!file.Open(path_, error) || !file.Write(EncodeScoreFile(stored), error) ||
      !file.Commit(error)) {
    return error.rfind(path_ + ": ", 0) == 0 ? error.substr(path_.size() + 2) : error;
  }
  table = stored;
  base_ = stored;
  std::string note = file.Note();
  if (note.rfind(path_ + ": ", 0) == 0) note = note.substr(path_.size() + 2);
  if (!note.empty()) note_ = note_.empty() ? note : note_ + "; " + note;
  return "";
}

std::string ScoreFileStore::Reload(ScoreTable& table) {
  ScoreTable stored;
  const StoredTable now = ReadStoredTable(path_, stored);
  if (now.kind == StoredTable::Kind::Unreadable) return now.problem;
  if (EncodeScoreFile(stored) == EncodeScoreFile(base_)) return "";
  ScoreTable merged = stored;
  MergeNewEntries(base_, table, merged);
  table = merged;
  base_ = stored;
  return "";
}

std::string ReadOnlyScoreStore::Load(ScoreTable& table) {
  return LoadScoreTable(path_, table);
}

std::string MemoryScoreStore::Load(ScoreTable& table) {
  if (!bytes) {
    ClearScoreTable(table);
    return "";
  }
  return DecodeScoreFile(*bytes, table);
}

std::string MemoryScoreStore::Save(ScoreTable& table) {
  if (!fail_save.empty()) return fail_save;
  bytes = EncodeScoreFile(table);
  ++saves;
  return "";
}

}  // namespace mx
