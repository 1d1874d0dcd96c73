// The schedule of a replay watched in a window: the game's own 33 ms a tick, times a speed from
// a quarter to eight, and standing still while paused. A tick late by more than a whole interval
// catches nothing up; one late by less keeps the beat, so the fast speeds stay as fast as they say.
#pragma once

#include <cstdint>

namespace mx {

class ReplayPace {
 public:
  static constexpr uint64_t kIntervalMs = 33;
  // The speeds, each twice the one before; 1x is the game's own.
  static constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};

  explicit ReplayPace(uint64_t now_ms) : due_(now_ms + Interval()) {}

  double speed() const { return kSpeeds[speed_index_]; }
  bool paused() const { return paused_; }
  // Both keep the time to the next tick in step with the new speed; false at the last speed.
  bool Faster(uint64_t now_ms);
  bool Slower(uint64_t now_ms);
  void TogglePause(uint64_t now_ms);

  bool IsDue(uint64_t now_ms) const { return !paused_ && now_ms >= due_; }
  void TickStarted(uint64_t now_ms);
  // How long to sleep before the next tick; 0 when it is due. Meaningless while paused.
  uint32_t MillisecondsUntilDue(uint64_t now_ms) const;

 private:
  // The time between ticks at the present speed, in milliseconds (at 8x, about 4).
  uint64_t Interval() const;
  void ChangeSpeed(int index, uint64_t now_ms);

  static constexpr int kOwnSpeed = 2;
  int speed_index_ = kOwnSpeed;
  bool paused_ = false;
  uint64_t due_;
  uint64_t left_when_paused_ = 0;
};

}  // namespace mx
