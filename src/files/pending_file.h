// An output file that appears whole or not at all. The data goes to a new temporary file beside
// the target (created exclusively, never through a link), is flushed to the disk and renamed over
// the target, and the folder is flushed too. A target that is a symbolic link is followed: its
// final target is the file replaced. A target that exists but is not a regular file is refused.
// The temporary is removed if the run ends before the rename, by a signal included. The new file
// keeps the mode and owner of the file it replaces where the process may set them, and is never
// readable by more than that file was.
#pragma once

#include <string>
#include <string_view>

#include "files/file_identity.h"
#include "files/file_seam.h"

namespace mx {

class PendingFile {
 public:
  explicit PendingFile(FileSeam& files = RealFiles()) : files_(files) {}
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Creates the temporary file, so a path that cannot be written fails before any work is done.
  // The mode and owner come from `like` when given, else from the target when it exists.
  bool Open(const std::string& path, std::string& error, const std::string& like = "");
  bool Write(std::string_view data, std::string& error);
  // Flushes, renames the temporary over the target and flushes the folder.
  bool Commit(std::string& error);

  // Where the data goes, and the temporary it goes through (both valid once open).
  const FileIdentity& target() const { return target_; }
  const FileIdentity& temporary() const { return temporary_; }
  // Empty, or one line for the player though nothing failed: the path is a link whose target is
  // written, or the folder could not be flushed after the rename.
  std::string Note() const;

 private:
  std::string Failure(const std::string& what, int reason) const;
  void Abandon();

  FileSeam& files_;
  std::string path_;
  FileIdentity target_;
  FileIdentity temporary_;
  std::string folder_note_;
  int fd_ = -1;
  int cleanup_slot_ = -1;
};

}  // namespace mx
