/*
 * Writes to a temporary file beside the target and renames it only after a successful close, so an
 * earlier failure leaves the old target as it was. The order is Open, any number of Write calls,
 * then Commit; a writer that fills the temporary by its name calls Close first.
 */
#include "app/pending_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace mx {

PendingFile::~PendingFile() {
  if (file_ != nullptr) std::fclose(file_);
  // The path is set only once fopen has succeeded, so a failed Open removes nothing.
  if (!temp_path_.empty() && !committed_) std::remove(temp_path_.c_str());
}

std::string PendingFile::Failure(const char* what) const {
  std::string message = path_ + ": " + what;
  // Callers clear errno beforehand, so an older error is not given as the reason.
  if (errno != 0) message += std::string(" (") + std::strerror(errno) + ")";
  return message;
}

bool PendingFile::Open(const std::string& path, std::string& error) {
  path_ = path;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a file";
    return false;
  }
  errno = 0;
  file_ = std::fopen((path + ".tmp").c_str(), "wb");
  if (file_ == nullptr) {
    error = Failure("cannot write");
    return false;
  }
  temp_path_ = path + ".tmp";
  return true;
}

bool PendingFile::Write(std::string_view data, std::string& error) {
  errno = 0;
  if (file_ == nullptr || std::fwrite(data.data(), 1, data.size(), file_) != data.size()) {
    error = Failure("cannot write");
    return false;
  }
  return true;
}

bool PendingFile::Close(std::string& error) {
  if (file_ == nullptr) return true;
  errno = 0;
  bool failed = std::ferror(file_) != 0;
  // fclose flushes the last buffered bytes and can fail on them; it stands first so that it runs
  // even after an earlier error.
  failed = std::fclose(file_) != 0 || failed;
  file_ = nullptr;
  if (failed) error = Failure("cannot write");
  return !failed;
}

bool PendingFile::Commit(std::string& error) {
  if (temp_path_.empty()) {
    error = path_ + ": not open";
    return false;
  }
  if (!Close(error)) return false;
  errno = 0;
  if (std::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    error = Failure("cannot replace");
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace mx
