/*
 * Opens the folder itself and tries for an exclusive lock every few milliseconds until it succeeds
 * or the wait runs out. The descriptor carries the lock, so it stays open as long as the object
 * lives.
 */
#include "files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace mx {

namespace {

constexpr auto kLongestWait = std::chrono::seconds(2);
constexpr auto kRetry = std::chrono::milliseconds(5);

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    problem_ = folder + " cannot be locked (" + std::strerror(errno) + ")";
    return;
  }
  const auto give_up = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    // Non-blocking, because a blocking call could not keep to the deadline.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      held_ = true;  // no locks on this file system
      return;
    }
    // Checked after an attempt, so at least one is made.
    if (std::chrono::steady_clock::now() >= give_up) {
      problem_ = "another program has held the lock on " + folder + " for too long";
      return;
    }
    std::this_thread::sleep_for(kRetry);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace mx
