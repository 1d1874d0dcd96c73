// Where a path really leads: links followed as open() follows them, the folder made canonical,
// and for a file that exists its device and inode, so "a", "./a", "../x/a" and a second hard
// link are all known as one file.
#pragma once

#include <sys/types.h>

#include <string>

namespace mx {

struct FileIdentity {
  std::string folder;  // canonical
  std::string name;    // the last part, never "", "." or ".."
  bool exists = false;
  bool regular = false;  // a regular file (only meaningful when it exists)
  dev_t device = 0;
  ino_t inode = 0;
  bool through_link = false;  // the path named a symbolic link, followed to `folder`/`name`

  std::string Path() const { return folder == "/" ? "/" + name : folder + "/" + name; }
};

// Follows the links of the last part and makes the folder canonical. Fails with a short reason
// when the folder is missing, the links loop or the path names no file.
bool IdentifyFile(const std::string& path, FileIdentity& out, std::string& reason);

bool SameFile(const FileIdentity& a, const FileIdentity& b);

// "a folder", "a device", "a FIFO", ... for a path that exists but is not a regular file.
std::string KindOfNonRegular(const std::string& path);

}  // namespace mx
