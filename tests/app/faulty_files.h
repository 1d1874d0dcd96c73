// A file seam that makes one chosen call of the writers fail, as a full disk, a read-only folder
// or a failing device would.
#pragma once

#include <fcntl.h>

#include <cerrno>

#include "files/file_seam.h"

namespace mx {

class FaultyFiles : public FileSeam {
 public:
  enum class Call { None, Open, Write, Fsync, Close, Rename };

  Call fail = Call::None;
  int reason = EIO;

  int Open(const char* path, int flags, mode_t mode) override {
    // Only the temporary file's creation; the folder is opened to be flushed.
    if (fail == Call::Open && (flags & O_CREAT) != 0) return Fail();
    return FileSeam::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    if (fail == Call::Write) return Fail();
    // Half at a time, so the writer's loop over short writes is used.
    return FileSeam::Write(fd, data, size > 1 ? size / 2 : size);
  }
  int Fsync(int fd) override { return fail == Call::Fsync ? Fail() : FileSeam::Fsync(fd); }
  int Close(int fd) override {
    if (fail == Call::Close) {
      FileSeam::Close(fd);
      return Fail();
    }
    return FileSeam::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    return fail == Call::Rename ? Fail() : FileSeam::Rename(from, to);
  }

 private:
  int Fail() const {
    errno = reason;
    return -1;
  }
};

}  // namespace mx
