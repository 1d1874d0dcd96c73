#include "files/temporary_cleanup.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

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
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void RemoveTemporariesOnSignal() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
  }();
  (void)installed;
}

int RememberTemporary(const std::string& path) {
  if (path.size() >= kLongestName) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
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
