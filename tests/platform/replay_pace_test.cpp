#include "platform/replay_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx {
namespace {

enum class Key { Faster, Slower, Pause };

struct Press {
  uint64_t at;
  Key key;
};

// Polls the pace every millisecond from 1000 to `until`, as the window's loop would, pressing
// the keys at their times; returns the times of the ticks.
std::vector<uint64_t> TickTimes(const std::vector<Press>& presses, uint64_t until) {
  ReplayPace pace(1000);
  std::vector<uint64_t> ticks;
  size_t next = 0;
  for (uint64_t now = 1000; now <= until; ++now) {
    for (; next < presses.size() && presses[next].at == now; ++next) {
      if (presses[next].key == Key::Faster) pace.Faster(now);
      if (presses[next].key == Key::Slower) pace.Slower(now);
      if (presses[next].key == Key::Pause) pace.TogglePause(now);
    }
    if (pace.IsDue(now)) {
      pace.TickStarted(now);
      ticks.push_back(now);
    }
  }
  return ticks;
}

TEST(ReplayPace, TicksAtTheChosenSpeed) {
  const struct {
    const char* name;
    std::vector<Press> presses;
    uint64_t until;
    size_t ticks;
    uint64_t first;
  } cases[] = {
      {"the game's own speed", {}, 1330, 10, 1033},
      {"twice", {{1000, Key::Faster}}, 1330, 19, 1017},  // 16.5 ms rounded up
      {"eight times",
       {{1000, Key::Faster}, {1000, Key::Faster}, {1000, Key::Faster}},
       1330,
       82,
       1005},
      {"no faster than eight",
       {{1000, Key::Faster}, {1000, Key::Faster}, {1000, Key::Faster}, {1000, Key::Faster}},
       1330,
       82,
       1005},
      {"a quarter", {{1000, Key::Slower}, {1000, Key::Slower}, {1000, Key::Slower}}, 1330, 2, 1132},
      // The 17 ms left at 1x are 9 at 2x.
      {"faster while waiting", {{1016, Key::Faster}}, 1025, 1, 1025},
      // Paused with 23 ms to go, the tick comes 23 ms after going on.
      {"paused", {{1010, Key::Pause}, {1500, Key::Pause}}, 1522, 0, 0},
      {"paused and gone on", {{1010, Key::Pause}, {1500, Key::Pause}}, 1523, 1, 1523},
      // The 23 ms left when paused are 12 at 2x and 46 at half speed, counted from going on.
      {"faster while paused",
       {{1010, Key::Pause}, {1200, Key::Faster}, {1500, Key::Pause}},
       1520,
       1,
       1512},
      {"slower while paused",
       {{1010, Key::Pause}, {1200, Key::Slower}, {1500, Key::Pause}},
       1560,
       1,
       1546},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint64_t> ticks = TickTimes(c.presses, c.until);
    EXPECT_EQ(ticks.size(), c.ticks);
    if (!ticks.empty()) {
      EXPECT_EQ(ticks.front(), c.first);
    }
  }
}

TEST(ReplayPace, SpeedsRunFromAQuarterToEight) {
  ReplayPace pace(0);
  EXPECT_EQ(pace.speed(), 1);
  std::vector<double> up;
  while (pace.Faster(0)) up.push_back(pace.speed());
  EXPECT_EQ(up, (std::vector<double>{2, 4, 8}));
  std::vector<double> down;
  while (pace.Slower(0)) down.push_back(pace.speed());
  EXPECT_EQ(down, (std::vector<double>{4, 2, 1, 0.5, 0.25}));
  pace.TogglePause(0);
  EXPECT_TRUE(pace.paused());
  EXPECT_FALSE(pace.IsDue(1'000'000)) << "a paused replay never ticks";
}

// A tick late by more than an interval (the machine stalled) is followed a full interval later;
// one late by less keeps the beat.
TEST(ReplayPace, LateTicksCatchNothingUp) {
  ReplayPace pace(1000);
  ASSERT_TRUE(pace.IsDue(1500));
  pace.TickStarted(1500);
  EXPECT_EQ(pace.MillisecondsUntilDue(1500), 33u);
  pace.TickStarted(1540);  // 7 ms late
  EXPECT_EQ(pace.MillisecondsUntilDue(1540), 26u);
}

}  // namespace
}  // namespace mx
