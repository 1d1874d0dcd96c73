/*
 * Feeds a clock a list of tick times and checks when the next tick falls due. The clock starts at
 * 1000 and a tick is wanted 33 ms after the one before, so a late tick moves the beat: after one
 * at 1070, due at 1066, the next comes at 1103. TickStarted is called once IsDue has agreed to
 * that time, and the due time is read after the last call.
 */
#include "platform/tick_clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace mx {
namespace {

struct Schedule {
  const char* name;
  std::vector<uint64_t> tick_starts;  // when each tick runs, the clock starting at 1000
  uint64_t next_due;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
void PrintTo(const Schedule& c, std::ostream* os) {
  *os << c.name;
}

class TickClockSchedule : public ::testing::TestWithParam<Schedule> {};

TEST_P(TickClockSchedule, NextTickIsDueWhenExpected) {
  const Schedule& c = GetParam();
  TickClock clock(1000);
  for (uint64_t t : c.tick_starts) {
    ASSERT_TRUE(clock.IsDue(t)) << t;
    clock.TickStarted(t);
  }
  EXPECT_EQ(clock.due(), c.next_due);
  EXPECT_FALSE(clock.IsDue(c.next_due - 1));
  EXPECT_EQ(clock.MillisecondsUntilDue(c.next_due - 5), 5u);
  EXPECT_EQ(clock.MillisecondsUntilDue(c.next_due + 7), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickClockSchedule,
    ::testing::Values(Schedule{"first_after_one_interval", {}, 1033},
                      Schedule{"on_time_keeps_the_beat", {1033, 1066, 1099}, 1132},
                      Schedule{"a_little_late_restarts_from_now", {1033, 1070}, 1103},
                      // 300 ms lost: one tick, then the beat goes on from there, no burst.
                      Schedule{"very_late_catches_nothing_up", {1033, 1400}, 1433},
                      Schedule{"back_on_time_after_a_late_one", {1040, 1073, 1106}, 1139}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mx
