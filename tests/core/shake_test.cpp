/*
 * Checks the screen shake frame by frame: an explosion sets a countdown, StepScreenShake updates
 * countdown and phase, and the horizontal offset is the rounded cosine of the phase times the
 * countdown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "core/floor.h"

namespace mx {
namespace {

struct ShakeCase {
  const char* name;
  std::set<int> explosion_frames;  // frames in which an explosion starts the shake
  std::vector<int> offsets;        // horizontal object offset of frames 0, 1, ...
};

class ShakeTest : public ::testing::TestWithParam<ShakeCase> {};

// The countdown is set before the step, so the shake shows in the explosion's own frame. The step
// takes 2 down to 1 and the phase is pi, giving cos(pi) * 1 = -1; a frame later the countdown is 0
// and so is the offset.
TEST_P(ShakeTest, OffsetPerFrame) {
  const ShakeCase& c = GetParam();
  auto g = std::make_unique<World>();
  std::vector<int> offsets;
  for (int frame = 0; frame < int(c.offsets.size()); ++frame) {
    if (c.explosion_frames.count(frame)) g->ShakeCountdown = 2;
    StepScreenShake(*g);
    offsets.push_back(RoundHalfEven(std::cos(g->ShakePhase) * g->ShakeCountdown));
  }
  EXPECT_EQ(offsets, c.offsets);
}

// Explosions in consecutive frames turn the phase by half a circle each time, so the offset flips
// between -1 and 1. After a gap of a frame the first offset is -1 again.
INSTANTIATE_TEST_SUITE_P(
    Explosions, ShakeTest,
    ::testing::Values(ShakeCase{"None", {}, {0, 0, 0}},
                      ShakeCase{"OneExplosion", {1}, {0, -1, 0, 0, 0}},
                      ShakeCase{"ConsecutiveFramesAlternate", {0, 1, 2, 3}, {-1, 1, -1, 1, 0, 0}},
                      ShakeCase{"TwoFramesLaterStartsAfresh", {0, 2}, {-1, 0, -1, 0}},
                      ShakeCase{"ThreeFramesLaterStartsAfresh", {0, 3}, {-1, 0, 0, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepScreenShake, LongCountdownIsCutToTen) {
  auto g = std::make_unique<World>();
  g->ShakeCountdown = 15;
  StepScreenShake(*g);
  EXPECT_EQ(g->ShakeCountdown, 10);
  EXPECT_EQ(g->ShakePrevious, 10);
  EXPECT_DOUBLE_EQ(g->ShakePhase, std::numbers::pi);
}

// Phase and previous value are set to numbers a running shake would overwrite, so a step that did
// any work at countdown 0 would show.
TEST(StepScreenShake, IdleShakeChangesNothing) {
  auto g = std::make_unique<World>();
  g->ShakePhase = 5.0;
  g->ShakePrevious = 3;
  StepScreenShake(*g);
  EXPECT_EQ(g->ShakeCountdown, 0);
  EXPECT_EQ(g->ShakePrevious, 3);
  EXPECT_DOUBLE_EQ(g->ShakePhase, 5.0);
}

}  // namespace
}  // namespace mx
