/*
 * Moves one due time on from the later of schedule and clock: due at 100, a tick started at 150
 * makes 183 the next.
 */
#include "platform/tick_clock.h"

namespace mx {

void TickClock::TickStarted(uint64_t now_ms) {
  due_ = (now_ms > due_ ? now_ms : due_) + kIntervalMs;
}

uint32_t TickClock::MillisecondsUntilDue(uint64_t now_ms) const {
  return now_ms >= due_ ? 0 : static_cast<uint32_t>(due_ - now_ms);
}

}  // namespace mx
