// An output file that appears whole or not at all: written to "FILE.tmp", renamed over FILE when
// complete, and the temporary removed if the run ends before that.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mx {

class PendingFile {
 public:
  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Creates the temporary file, so a path that cannot be written fails before any work is done.
  bool Open(const std::string& path, std::string& error);
  bool Write(std::string_view data, std::string& error);
  // Closes the handle, for writers that fill the temporary file by its name.
  bool Close(std::string& error);
  // Closes and renames the temporary over the target.
  bool Commit(std::string& error);

  const std::string& temp_path() const { return temp_path_; }

 private:
  std::string Failure(const char* what) const;

  std::string path_;
  std::string temp_path_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

}  // namespace mx
