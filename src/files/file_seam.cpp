/*
 * Each method hands its arguments straight to the system and returns the result unchanged, so
 * callers check return values and errno as usual.
 */
#include "files/file_seam.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace mx {

int FileSeam::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);  // NOLINT(cppcoreguidelines-pro-type-vararg)
}
ssize_t FileSeam::Write(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}
int FileSeam::Fsync(int fd) {
  return ::fsync(fd);
}
int FileSeam::Rename(const char* from, const char* to) {
  return std::rename(from, to);
}
int FileSeam::Close(int fd) {
  return ::close(fd);
}
int FileSeam::Unlink(const char* path) {
  return ::unlink(path);
}

FileSeam& RealFiles() {
  // Built on the first call and shared by every caller afterwards.
  static FileSeam files;
  return files;
}

}  // namespace mx
