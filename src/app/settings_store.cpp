#include "app/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/pending_file.h"

namespace mx {

namespace {

// Far more than the few lines the game writes; a larger file is not ours.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

std::string Reason(int error) {
  return std::string(" (") + std::strerror(error) + ")";
}

}  // namespace

std::string SettingsFile::Load(KeptSettings& out) {
  out = KeptSettings{};
  may_replace_ = true;
  // Not blocking, so a FIFO is refused instead of waiting for a writer.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return "";
    may_replace_ = false;
    return "cannot read" + Reason(errno) + "; the start values are used and not kept this time";
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    may_replace_ = false;
    return "is not a regular file; the start values are used and not kept this time";
  }
  std::string text(kMaxSettingsBytes + 1, '\0');
  size_t got = 0;
  int error = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    got += size_t(n);
  }
  ::close(fd);
  if (error != 0) {
    may_replace_ = false;
    return "cannot read" + Reason(error) + "; the start values are used and not kept this time";
  }
  if (got > kMaxSettingsBytes) return "too large for a settings file; the start values are used";
  text.resize(got);
  return ReadSettingsJson(text, out);
}

std::string SettingsFile::Save(const KeptSettings& settings) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  PendingFile file(files_);
  std::string error;
  if (!file.Open(path_, error) || !file.Write(SettingsJson(settings), error) ||
      !file.Commit(error)) {
    return error;
  }
  return "";
}

KeptSettings SettingsKeeper::Load() {
  KeptSettings settings;
  const std::string problem = store_.Load(settings);
  if (!problem.empty()) messages_.Tell(store_.Name() + ": " + problem);
  stopped_ = !store_.MayReplace();
  // Only what was read whole counts as kept; anything else is written anew when the game ends.
  if (problem.empty()) kept_ = settings;
  started_ = settings;
  return settings;
}

void SettingsKeeper::Write(const KeptSettings& now) {
  const std::string problem = store_.Save(now);
  if (problem.empty()) {
    kept_ = now;
    return;
  }
  // Said once; the game goes on with its settings in memory.
  messages_.Tell(problem + "; the settings are not kept");
  stopped_ = true;
}

void SettingsKeeper::Update(const KeptSettings& now, uint64_t now_ms) {
  if (stopped_ || now == kept_.value_or(started_)) return;
  if (last_write_ms_ && now_ms - *last_write_ms_ < kMinMillisecondsApart) return;
  last_write_ms_ = now_ms;
  Write(now);
}

void SettingsKeeper::Finish(const KeptSettings& now) {
  if (stopped_ || (kept_ && *kept_ == now)) return;
  Write(now);
}

}  // namespace mx
