#include "files/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "files/temporary_cleanup.h"

namespace mx {

namespace {

constexpr int kTemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0644;

// Names no other writer of this process or another one picks: the process id and a counter,
// and O_EXCL for whatever else is there.
std::string TemporaryName(const std::string& name) {
  static std::atomic<unsigned> counter{0};
  return "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// Gives the new file the mode and owner of the one it stands for. Where the owner or the group
// cannot be kept, the bits that would then reach someone else are dropped, so nobody can read
// the new file who could not read the old one.
void KeepModeAndOwner(int fd, const std::string& like) {
  struct stat st {};
  if (::stat(like.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  mode_t mode = st.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
  struct stat now {};
  if (::fstat(fd, &now) != 0) return;
  if (now.st_uid != st.st_uid || now.st_gid != st.st_gid) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0)
      mode &= ~mode_t(070);
  }
  ::fchmod(fd, mode);
}

}  // namespace

PendingFile::~PendingFile() {
  Abandon();
}

void PendingFile::Abandon() {
  if (fd_ >= 0) {
    files_.Close(fd_);
    fd_ = -1;
    files_.Unlink(temporary_.Path().c_str());
  }
  ForgetTemporary(cleanup_slot_);
  cleanup_slot_ = -1;
}

std::string PendingFile::Failure(const std::string& what, int reason) const {
  std::string message = path_ + ": " + what;
  if (reason != 0) message += std::string(" (") + std::strerror(reason) + ")";
  return message;
}

std::string PendingFile::Note() const {
  std::string note;
  if (target_.through_link)
    note = path_ + ": is a symbolic link; writing its target " + target_.Path();
  if (!folder_note_.empty()) note += (note.empty() ? "" : "; ") + folder_note_;
  return note;
}

bool PendingFile::Open(const std::string& path, std::string& error, const std::string& like) {
  Abandon();
  path_ = path;
  folder_note_.clear();
  std::string reason;
  if (!IdentifyFile(path, target_, reason)) {
    error = path + ": cannot write: " + reason;
    return false;
  }
  if (target_.exists && !target_.regular) {
    error = path + ": is " + KindOfNonRegular(target_.Path()) + ", not a regular file; not written";
    return false;
  }
  temporary_ = target_;
  temporary_.through_link = false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_.name = TemporaryName(target_.name);
    fd_ = files_.Open(temporary_.Path().c_str(), kTemporaryFlags, kFileMode);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error = Failure("cannot create a temporary file in " + target_.folder, errno);
    return false;
  }
  cleanup_slot_ = RememberTemporary(temporary_.Path());
  if (!like.empty() || target_.exists) KeepModeAndOwner(fd_, like.empty() ? target_.Path() : like);
  struct stat st {};
  if (::fstat(fd_, &st) == 0) {
    temporary_.exists = true;
    temporary_.regular = true;
    temporary_.device = st.st_dev;
    temporary_.inode = st.st_ino;
  }
  return true;
}

bool PendingFile::Write(std::string_view data, std::string& error) {
  if (fd_ < 0) {
    error = path_ + ": not open";
    return false;
  }
  while (!data.empty()) {
    const ssize_t wrote = files_.Write(fd_, data.data(), data.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error = Failure("cannot write", wrote < 0 ? errno : ENOSPC);
      Abandon();
      return false;
    }
    data.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

bool PendingFile::Commit(std::string& error) {
  if (fd_ < 0) {
    error = path_ + ": not open";
    return false;
  }
  // On the disk before the rename, so the renamed file is never an empty or partial one.
  if (files_.Fsync(fd_) != 0) {
    error = Failure("cannot write", errno);
    Abandon();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (files_.Close(fd) != 0) {
    error = Failure("cannot write", errno);
    files_.Unlink(temporary_.Path().c_str());
    Abandon();
    return false;
  }
  if (files_.Rename(temporary_.Path().c_str(), target_.Path().c_str()) != 0) {
    error = Failure("cannot replace", errno);
    files_.Unlink(temporary_.Path().c_str());
    Abandon();
    return false;
  }
  ForgetTemporary(cleanup_slot_);
  cleanup_slot_ = -1;
  // The rename itself is kept only once the folder is on the disk.
  const int folder = files_.Open(target_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  const bool synced = folder >= 0 && files_.Fsync(folder) == 0;
  const int reason = synced ? 0 : errno;
  if (folder >= 0) files_.Close(folder);
  if (!synced)
    folder_note_ = Failure("written, but its folder was not flushed to the disk", reason);
  return true;
}

}  // namespace mx
