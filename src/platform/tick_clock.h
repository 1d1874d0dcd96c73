// The schedule of the frame timer: one tick per 33 ms interval, and a late tick catches nothing
// up.
#pragma once

#include <cstdint>

namespace mx {

class TickClock {
 public:
  static constexpr uint64_t kIntervalMs = 33;

  explicit TickClock(uint64_t now_ms) : due_(now_ms + kIntervalMs) {}

  bool IsDue(uint64_t now_ms) const { return now_ms >= due_; }
  // A tick starts at `now_ms`. On time, the next keeps the beat; late, the next follows a full
  // interval after now, so the lost time is never made up by ticks in quick succession.
  void TickStarted(uint64_t now_ms);
  // How long to sleep before the next tick is due; 0 when it is due.
  uint32_t MillisecondsUntilDue(uint64_t now_ms) const;
  uint64_t due() const { return due_; }

 private:
  uint64_t due_;
};

}  // namespace mx
