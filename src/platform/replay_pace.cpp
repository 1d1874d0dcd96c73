#include "platform/replay_pace.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mx {

namespace {

constexpr int kSpeedCount = int(std::size(ReplayPace::kSpeeds));

}  // namespace

uint64_t ReplayPace::Interval() const {
  return std::max<uint64_t>(1, uint64_t(std::lround(double(kIntervalMs) / speed())));
}

void ReplayPace::ChangeSpeed(int index, uint64_t now_ms) {
  // The part of the wait still to come is scaled by the change, so a tick nearly due at one
  // speed is nearly due at the next.
  const double ratio = kSpeeds[speed_index_] / kSpeeds[index];
  speed_index_ = index;
  if (paused_) {
    left_when_paused_ = uint64_t(std::lround(double(left_when_paused_) * ratio));
    return;
  }
  const uint64_t left = due_ > now_ms ? due_ - now_ms : 0;
  due_ = now_ms + uint64_t(std::lround(double(left) * ratio));
}

bool ReplayPace::Faster(uint64_t now_ms) {
  if (speed_index_ + 1 >= kSpeedCount) return false;
  ChangeSpeed(speed_index_ + 1, now_ms);
  return true;
}

bool ReplayPace::Slower(uint64_t now_ms) {
  if (speed_index_ == 0) return false;
  ChangeSpeed(speed_index_ - 1, now_ms);
  return true;
}

void ReplayPace::TogglePause(uint64_t now_ms) {
  if (!paused_) {
    left_when_paused_ = due_ > now_ms ? due_ - now_ms : 0;
  } else {
    due_ = now_ms + left_when_paused_;
  }
  paused_ = !paused_;
}

void ReplayPace::TickStarted(uint64_t now_ms) {
  due_ = now_ms >= due_ + Interval() ? now_ms + Interval() : due_ + Interval();
}

uint32_t ReplayPace::MillisecondsUntilDue(uint64_t now_ms) const {
  return now_ms >= due_ ? 0 : uint32_t(due_ - now_ms);
}

}  // namespace mx
