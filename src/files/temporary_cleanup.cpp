/*
 * Removes temporary files that a run did not live to rename, in two independent ways. While a run
 * writes, its names stand in a fixed table, filled by RememberTemporary and emptied by
 * ForgetTemporary, which the signal handler walks to unlink them. What a killed run still leaves
 * is found later by RemoveLeftoverTemporaries, which goes by the process id in the file name and
 * not by the table.
 */
#include "files/temporary_cleanup.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>

namespace mx {

namespace {

// Plain storage the handler can read without allocating: a slot is claimed (free to writing),
// its name completed, and only then marked in use; forgetting frees it.
constexpr int kSlots = 16;
constexpr size_t kLongestName = 4096;
enum SlotState : int { kFree, kWriting, kInUse };
std::array<std::array<char, kLongestName>, kSlots> names{};
std::array<std::atomic<int>, kSlots> states{};

extern "C" void OnEndingSignal(int signal_number) {
  for (int i = 0; i < kSlots; ++i) {
    if (states[i].load(std::memory_order_acquire) == kInUse) ::unlink(names[i].data());
  }
  // The default action is put back before raising again, so the process still ends by this signal
  // and its parent sees that.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// The process id in a writer's temporary name, 0 when the name is not one.
pid_t WriterOf(const std::string& name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() < 8 || name[0] != '.' || !name.ends_with(kEnd)) return 0;
  const std::string stem = name.substr(0, name.size() - kEnd.size());
  // The last dot counts, as the target's name may hold dots: ".vodid.dat.4711-0.tmp" gives the
  // tail "4711-0" and the result 4711.
  const size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0) return 0;
  const std::string tail = stem.substr(dot + 1);  // PID-N
  const size_t dash = tail.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) return 0;
  for (size_t i = 0; i < tail.size(); ++i)
    if (i != dash && (tail[i] < '0' || tail[i] > '9')) return 0;
  // Nine digits always fit a 32-bit pid_t; a longer number is taken as no writer's name.
  if (dash > 9) return 0;
  return static_cast<pid_t>(std::stol(tail.substr(0, dash)));
}

// Signal 0 only asks whether the process exists. EPERM means it runs under another user, so only
// ESRCH counts as ended; 0 from WriterOf is turned away first, as kill would take it for the whole
// process group.
bool Ended(pid_t pid) {
  return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string RemoveLeftoverTemporaries(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::set<std::string> seen;
  int removed = 0;
  std::string where;
  for (const std::string& folder : folders) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(folder.empty() ? "." : folder, ec);
    // A folder reached by two paths is swept once; one that cannot be resolved is skipped.
    if (ec || !seen.insert(canonical.string()).second) continue;
    for (fs::directory_iterator it(canonical, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      struct stat st {};
      // Only this user's own: in a shared folder such as /tmp another user's file is theirs.
      if (!Ended(WriterOf(name)) || ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
          st.st_uid != ::geteuid())
        continue;
      if (::unlink(it->path().c_str()) == 0) {
        ++removed;
        if (where.find(canonical.string()) == std::string::npos)
          where += (where.empty() ? "" : ", ") + canonical.string();
      }
    }
  }
  if (removed == 0) return "";
  return "removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
         " left by ended runs in " + where;
}

void RemoveTemporariesOnSignal() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGQUIT, &action, nullptr);
    return true;
  }();
  (void)installed;
}

int RememberTemporary(const std::string& path) {
  // The closing null needs a byte too, so 4095 characters is the longest path kept. A caller given
  // -1 can go on writing, but the handler will not know its file.
  if (path.size() >= kLongestName) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
    // Only one thread can win a free slot, and the handler passes over it until the whole name is
    // in place.
    if (!states[i].compare_exchange_strong(expected, kWriting)) continue;
    std::memcpy(names[i].data(), path.c_str(), path.size() + 1);
    states[i].store(kInUse, std::memory_order_release);
    return i;
  }
  return -1;
}

void ForgetTemporary(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  states[slot].store(kFree, std::memory_order_release);
}

}  // namespace mx
