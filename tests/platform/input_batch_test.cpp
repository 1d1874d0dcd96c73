// Every press reaches a tick: how queued window events are split into the batches of the ticks.
#include "platform/input_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx {
namespace {

// Fields besides kind and position, such as button, ctrl and key, keep InputEvent's defaults.
InputEvent Ev(InputEvent::Kind kind, int x = 0, int y = 0) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  return e;
}
InputEvent Move(int x, int y) {
  return Ev(InputEvent::Kind::Move, x, y);
}
InputEvent Down() {
  return Ev(InputEvent::Kind::Down);
}
InputEvent Up() {
  return Ev(InputEvent::Kind::Up);
}
InputEvent Click() {
  return Ev(InputEvent::Kind::Click);
}

// Shows only the x of a move, so the tests tell moves apart by x and a wrong y would go unnoticed.
std::string Name(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Move:
      return "move" + std::to_string(e.x);
    case InputEvent::Kind::Down:
      return "down";
    case InputEvent::Kind::Up:
      return "up";
    case InputEvent::Kind::Click:
      return "click";
    case InputEvent::Kind::Escape:
      return "esc";
    case InputEvent::Kind::Key:
      return std::string("key") + e.key;
  }
  return "?";
}

// The batches the ticks get, one string per tick, until the queue is empty.
std::vector<std::string> Batches(std::vector<InputEvent> events) {
  std::deque<InputEvent> pending(events.begin(), events.end());
  std::vector<std::string> out;
  // Ends only if each call takes at least one event from a queue that is not empty. The batch is
  // new for every tick because TakeTickBatch appends.
  while (!pending.empty()) {
    std::vector<InputEvent> batch;
    TakeTickBatch(pending, batch);
    std::string line;
    for (const InputEvent& e : batch) line += (line.empty() ? "" : " ") + Name(e);
    out.push_back(line);
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(InputBatch, EmptyQueueGivesAnEmptyBatch) {
  std::deque<InputEvent> pending;
  std::vector<InputEvent> batch;
  TakeTickBatch(pending, batch);
  EXPECT_TRUE(batch.empty());
}

TEST(InputBatch, PressAndReleaseInOneGapReachTwoTicks) {
  EXPECT_EQ(Batches({Down(), Up(), Click()}), (Lines{"down", "up click"}));
}

TEST(InputBatch, MovesBeforeAPressGoWithIt) {
  EXPECT_EQ(Batches({Move(1, 1), Move(2, 2), Down(), Up(), Click()}),
            (Lines{"move1 move2 down", "up click"}));
}

// The move to 9 must wait for the third tick: in the click's batch it would be the last position
// given, away from the 5 where the button was released.
TEST(InputBatch, ClickThenMoveIsJudgedWhereTheClickWas) {
  EXPECT_EQ(Batches({Move(5, 5), Down(), Up(), Click(), Move(9, 9)}),
            (Lines{"move5 down", "up click", "move9"}));
}

// A press closes its batch, and so does a release, taking along a click that follows at once. The
// second release here is followed by move5 instead, so "up" stands alone and the move goes with
// the next press.
TEST(InputBatch, ManyEventsInOneGap) {
  EXPECT_EQ(Batches({Move(1, 0), Down(), Move(2, 0), Up(), Click(), Move(3, 0), Move(4, 0), Down(),
                     Up(), Move(5, 0), Down(), Up(), Click(), Move(6, 0)}),
            (Lines{"move1 down", "move2 up click", "move3 move4 down", "up", "move5 down",
                   "up click", "move6"}));
}

TEST(InputBatch, MovesAloneAllGoToOneTick) {
  EXPECT_EQ(Batches({Move(1, 0), Move(2, 0), Move(3, 0)}), (Lines{"move1 move2 move3"}));
}

TEST(InputBatch, ALaterClickIsNotPulledIntoARelease) {
  // A click belongs only to the release right before it.
  EXPECT_EQ(Batches({Up(), Move(1, 0), Click()}), (Lines{"up", "move1 click"}));
}

TEST(InputBatch, BatchIsAppendedToWhatIsThere) {
  std::deque<InputEvent> pending{Move(7, 0), Down(), Up()};
  std::vector<InputEvent> batch{Move(3, 0)};
  TakeTickBatch(pending, batch);
  // The move already there, move7 and the press make 3; the press ends the batch, so the release
  // stays queued.
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(pending.size(), 1u);
}

}  // namespace
}  // namespace mx
