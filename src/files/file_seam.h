// The few system calls the game's writers make, behind one face, so tests can make any of them
// fail and see what the player is left with.
#pragma once

#include <sys/types.h>

namespace mx {

class FileSeam {
 public:
  virtual ~FileSeam() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int Fsync(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Close(int fd);
  virtual int Unlink(const char* path);
};

// The calls themselves.
FileSeam& RealFiles();

}  // namespace mx
