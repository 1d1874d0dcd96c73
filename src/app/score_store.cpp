/*
 * Turns the winners table into bytes and back, for a file or for memory. A load clears the table
 * or decodes into it and passes on the decoder's message; a save to a file goes through a
 * temporary file that is complete before the rename. Problems travel as text, with the empty
 * string for success, so a caller tests empty() before taking the next step. Both halves of the
 * save build the temporary name from the path and must agree on its suffix.
 */
#include "app/score_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "screens/score_file.h"

namespace mx {

namespace {

// Reads errno when called, so a caller that has cleaned up in between puts the saved value back
// first.
std::string WithReason(const std::string& what) {
  return what + " (" + std::strerror(errno) + ")";
}

}  // namespace

std::string LoadScoreTable(const std::string& path, ScoreTable& table) {
  // Cleared first, so that the early returns below leave an empty table and not the caller's old
  // one.
  ClearScoreTable(table);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "is a folder, not a file; no winners read";
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno == ENOENT) return "";  // the first run: the file comes with the first ENTER
    return WithReason("cannot read") + "; no winners read";
  }
  // One byte more than a whole file tells an oversized one without reading all of it.
  std::string bytes(kScoreFileSize + 1, '\0');
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool failed = std::ferror(file) != 0;
  const int read_errno = errno;
  // With more than kScoreFileSize bytes read, the seek finds the real length; if it fails, got is
  // still one over and tells the decoder the file is too long.
  size_t file_size = got;
  if (got > kScoreFileSize && std::fseek(file, 0, SEEK_END) == 0) {
    const long end = std::ftell(file);
    if (end > 0) file_size = static_cast<size_t>(end);
  }
  std::fclose(file);
  if (failed) {
    errno = read_errno;
    return WithReason("cannot read") + "; no winners read";
  }
  bytes.resize(std::min<size_t>(got, kScoreFileSize));
  return DecodeScoreFilePrefix(bytes, file_size, table);
}

std::string WriteScoreTemp(const std::string& path, const ScoreTable& table) {
  const std::string temp = path + ".tmp";
  const std::string bytes = EncodeScoreFile(table);
  errno = 0;
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) return WithReason("cannot write " + temp);
  // On the disk before the rename, so the renamed file is never an empty one.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
            std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  // Kept before fclose, which can change errno; a failed fclose gives the reason only when nothing
  // failed earlier.
  int reason = ok ? 0 : errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  if (ok) return "";
  errno = reason;
  std::string problem = WithReason("cannot write " + temp);
  std::remove(temp.c_str());
  return problem;
}

std::string ReplaceWithScoreTemp(const std::string& path) {
  const std::string temp = path + ".tmp";
  errno = 0;
  if (std::rename(temp.c_str(), path.c_str()) == 0) return "";
  std::string problem = WithReason("cannot replace " + path + " by " + temp);
  std::remove(temp.c_str());
  return problem;
}

std::string ScoreFileStore::Load(ScoreTable& table) {
  return LoadScoreTable(path_, table);
}

std::string ScoreFileStore::Save(const ScoreTable& table) {
  std::string problem = WriteScoreTemp(path_, table);
  if (problem.empty()) problem = ReplaceWithScoreTemp(path_);
  return problem;
}

std::string MemoryScoreStore::Load(ScoreTable& table) {
  if (!bytes) {
    ClearScoreTable(table);
    return "";
  }
  return DecodeScoreFile(*bytes, table);
}

std::string MemoryScoreStore::Save(const ScoreTable& table) {
  if (!fail_save.empty()) return fail_save;
  bytes = EncodeScoreFile(table);
  ++saves;
  return "";
}

}  // namespace mx
