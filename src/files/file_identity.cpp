/*
 * Resolves a path in two stages: a loop follows symbolic links of the last part by hand, then the
 * folder around the final name is made canonical. Because only the folder must exist, a file still
 * to be created gets an identity too. Comparison uses device and inode when both files exist and
 * falls back on the resolved paths otherwise.
 */
#include "files/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace mx {

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as the kernel allows

bool ReadLink(const std::string& path, std::string& target) {
  std::string buffer(4096, '\0');
  const ssize_t got = ::readlink(path.c_str(), buffer.data(), buffer.size());
  // A completely filled buffer may hold a cut-off target, so it counts as a failure.
  if (got < 0 || static_cast<size_t>(got) >= buffer.size()) return false;
  buffer.resize(static_cast<size_t>(got));
  target = buffer;
  return true;
}

}  // namespace

bool IdentifyFile(const std::string& path, FileIdentity& out, std::string& reason) {
  out = FileIdentity{};
  fs::path current = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        reason = std::strerror(errno);
        return false;
      }
      // Nothing there yet is fine: a new file, or a link whose target is missing, keeps the name
      // reached so far.
      break;
    }
    if (!S_ISLNK(st.st_mode)) break;
    // Forty links are followed; a forty-first ends the walk, which also stops loops.
    if (hops == kMostLinks) {
      reason = "too many symbolic links";
      return false;
    }
    std::string target;
    if (!ReadLink(current.string(), target)) {
      reason = "cannot read the symbolic link";
      return false;
    }
    // A relative target counts from the link's own folder: x/a pointing to b leads to x/b.
    current = fs::path(target).is_absolute() ? fs::path(target) : current.parent_path() / target;
    out.through_link = true;
  }
  const fs::path name = current.filename();
  // A path ending in a slash has an empty last part.
  if (name.empty() || name == "." || name == "..") {
    reason = "names a folder, not a file";
    return false;
  }
  std::error_code ec;
  // A bare name has no parent part, and an empty path cannot be made canonical.
  const fs::path parent = current.has_parent_path() ? current.parent_path() : fs::path(".");
  const fs::path folder = fs::canonical(parent, ec);
  if (ec) {
    reason = "its folder " + parent.string() + " cannot be used (" + ec.message() + ")";
    return false;
  }
  out.folder = folder.string();
  out.name = name.string();
  struct stat st {};
  if (::stat(out.Path().c_str(), &st) == 0) {
    out.exists = true;
    out.regular = S_ISREG(st.st_mode);
    out.device = st.st_dev;
    out.inode = st.st_ino;
  }
  return true;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (a.exists && b.exists) return a.device == b.device && a.inode == b.inode;
  return a.Path() == b.Path();
}

std::string KindOfNonRegular(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "not a regular file";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "not a regular file";
}

}  // namespace mx
