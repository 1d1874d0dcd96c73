/*
 * Gathers lines in buffer_ and lets Push write them out on Open, Flush and Close. A negative fd_
 * means no open file, and failed_ latches the first write error: Write and Flush then do nothing,
 * while Close still releases the descriptor.
 */
#include "app/input_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/input_script.h"
#include "files/file_identity.h"

namespace mx {

// Closes the file but writes nothing: lines still buffered and the end line are lost unless Close
// ran first.
InputRecorder::~InputRecorder() {
  if (fd_ >= 0) files_.Close(fd_);
}

bool InputRecorder::Open(const std::string& path, uint64_t seed, const StartValues& start,
                         std::string& error) {
  path_ = path;
  // Not emptied before it is known to be a regular file; not blocking on a FIFO.
  fd_ = files_.Open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    files_.Close(fd_);
    fd_ = -1;
    error = path + ": is " + KindOfNonRegular(path) + ", not a regular file; not written";
    return false;
  }
  // Setting the flags to 0 drops O_NONBLOCK, wanted for the open alone; F_SETFL does not change
  // the access mode.
  if (::ftruncate(fd_, 0) != 0 || ::fcntl(fd_, F_SETFL, 0) != 0) {
    error = path + ": cannot write: " + std::strerror(errno);
    files_.Close(fd_);
    fd_ = -1;
    return false;
  }
  buffer_ = "seed " + std::to_string(seed) + "\n";
  if (start != StartValues{}) buffer_ += FormatStartLine(start) + "\n";
  return Push(error);
}

void InputRecorder::Write(const InputEvent& event) {
  if (fd_ < 0 || failed_) return;
  buffer_ += FormatInputEvent(event);
  buffer_ += '\n';
}

bool InputRecorder::Push(std::string& error) {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    // A write may take only a part: if 60 of 100 bytes go out, the next round offers the other 40.
    const ssize_t wrote = files_.Write(fd_, rest.data(), rest.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write of zero bytes sets no errno, so a full disk is given as the reason.
      const int reason = wrote < 0 ? errno : ENOSPC;
      failed_ = true;
      buffer_.clear();
      error = path_ + ": the recording could not be written (" + std::strerror(reason) +
              "); it ends before this tick";
      return false;
    }
    rest.remove_prefix(static_cast<size_t>(wrote));
  }
  buffer_.clear();
  return true;
}

bool InputRecorder::Flush(std::string& error) {
  if (fd_ < 0 || failed_ || buffer_.empty()) return true;
  return Push(error);
}

bool InputRecorder::Close(int64_t end_tick, std::string& error) {
  if (fd_ < 0) return true;
  bool ok = true;
  if (!failed_) {
    buffer_ += FormatEndLine(end_tick);
    buffer_ += '\n';
    ok = Push(error);
    if (!ok) error = path_ + ": the recording's end line could not be written";
  }
  const int fd = fd_;
  fd_ = -1;
  // The close stands first in the test, so the descriptor is released even after a failed end
  // line, whose error is then kept.
  if (files_.Close(fd) != 0 && ok) {
    error = path_ + ": the recording could not be closed (" + std::string(std::strerror(errno)) +
            "); its last lines may be lost";
    ok = false;
  }
  failed_ = failed_ || !ok;
  return ok;
}

}  // namespace mx
