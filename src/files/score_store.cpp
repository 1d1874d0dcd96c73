#include "files/score_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/file_identity.h"
#include "files/pending_file.h"
#include "screens/score_file.h"

namespace mx {

namespace {

std::string WithReason(const std::string& what) {
  return what + " (" + std::strerror(errno) + ")";
}

}  // namespace

std::string LoadScoreTable(const std::string& path, ScoreTable& table) {
  ClearScoreTable(table);
  // Not blocking, so a FIFO is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return "";  // the first run: the file comes with the first ENTER
    if (errno == EISDIR) return "is a folder, not a file; no winners read";
    return WithReason("cannot read") + "; no winners read";
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return "is " + KindOfNonRegular(path) + ", not a regular file; no winners read";
  }
  // One byte more than a whole file tells an oversized one without reading all of it.
  std::string bytes(kScoreFileSize + 1, '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int reason = errno;
      ::close(fd);
      errno = reason;
      return WithReason("cannot read") + "; no winners read";
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  const size_t file_size = got > kScoreFileSize ? static_cast<size_t>(st.st_size) : got;
  bytes.resize(std::min<size_t>(got, kScoreFileSize));
  return DecodeScoreFilePrefix(bytes, file_size, table);
}

std::string ScoreFileStore::Load(ScoreTable& table) {
  return LoadScoreTable(path_, table);
}

// The message names the store already; PendingFile's lines start with the path, so it goes.
std::string ScoreFileStore::Save(const ScoreTable& table) {
  note_.clear();
  PendingFile file(files_);
  std::string error;
  if (!file.Open(path_, error) || !file.Write(EncodeScoreFile(table), error) ||
      !file.Commit(error)) {
    return error.rfind(path_ + ": ", 0) == 0 ? error.substr(path_.size() + 2) : error;
  }
  note_ = file.Note();
  if (note_.rfind(path_ + ": ", 0) == 0) note_ = note_.substr(path_.size() + 2);
  return "";
}

std::string MemoryScoreStore::Load(ScoreTable& table) {
  if (!bytes) {
    ClearScoreTable(table);
    return "";
  }
  return DecodeScoreFile(*bytes, table);
}

std::string MemoryScoreStore::Save(const ScoreTable& table) {
  if (!fail_save.empty()) return fail_save;
  bytes = EncodeScoreFile(table);
  ++saves;
  return "";
}

}  // namespace mx
