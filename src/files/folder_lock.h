// An advisory lock on a folder, held by one writer at a time: every game that saves its winners
// takes it, reads the stored table again, merges and writes, then lets go, so two games running
// at once never write over each other's winners.
#pragma once

#include <string>

namespace mx {

class FolderLock {
 public:
  // Waits up to about two seconds for the lock on `folder`; a folder whose file system keeps no
  // locks counts as locked, as nothing better can be had there.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return held_; }
  // Why the lock is not held; empty when it is.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  std::string problem_;
};

}  // namespace mx
