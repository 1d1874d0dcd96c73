/*
 * Checks one frame's pass over the object table: choosing the source picture and sizes of each
 * slot in use, freeing a finished explosion, and turning the pointer into button states, lights
 * and actions. The tests fill slots by hand, step the world and read back the table and the
 * FrameOut. ObjectWalk hands control back at a pressed button with its slot number and returns 0
 * at the end, while StepObjects makes the whole pass in one call. Hit testing uses the sizes an
 * earlier pass stored, so a button needs one step before it can react.
 */
#include "core/object_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/object_table.h"

namespace mx {
namespace {

// As a creator makes one in a freshly reset slot.
void MakeObject(World& g, int s, int16_t group, int16_t index, int16_t x, int16_t y) {
  // The reset comes first so that it cannot undo the fields set below. State and Variant stay as
  // ResetSlot leaves them; a test that needs other values sets them after this call.
  ResetSlot(g, s);
  ObjectTable& o = g.Objects;
  o.InUse[s] = 1;
  o.BitmapGroup[s] = group;
  o.BitmapIndex[s] = index;
  o.PosX[s] = x;
  o.PosY[s] = y;
  o.Depth[s] = 100;
}

// The state goes up before the picture is chosen, so an object made with state 4 first shows row
// 5. Rows 5 to 28 make 24 frames, and the 25th step frees the slot.
TEST(StepObjects, ExplosionMadeWithState4LivesTwentyFourFrames) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  MakeObject(*g, 500, 8, 1, 300, 200);
  g->Objects.State[500] = 4;
  g->Objects.Variant[500] = 3;
  std::vector<int> rows_drawn;
  // The limit of 30 ends the loop even if the slot is never freed; the list of rows then comes out
  // too long and the test fails.
  for (int frame = 0; frame < 30 && g->Objects.InUse[500] > 0; ++frame) {
    StepObjects(*g, out);
    if (g->Objects.InUse[500] == 0) break;
    const ObjectTable& o = g->Objects;
    // Variant picks the column: (3 - 1) * 75 = 150.
    ASSERT_EQ(o.SrcLeft[500], 150);
    ASSERT_EQ(o.SrcRight[500], 225);
    ASSERT_EQ(o.SrcBottom[500] - o.SrcTop[500], 75);
    ASSERT_EQ(o.HalfWidth[500], 37);
    // Turns the source edge back into a row counted from 1: 300 / 75 + 1 = 5.
    rows_drawn.push_back(o.SrcTop[500] / 75 + 1);
  }
  std::vector<int> expected;
  for (int row = 5; row <= 28; ++row) expected.push_back(row);
  EXPECT_EQ(rows_drawn, expected);
  EXPECT_EQ(g->Objects.InUse[500], 0);
  EXPECT_EQ(g->Objects.Depth[500], 100);  // freed, not wiped
}

TEST(StepObjects, PicturesAndSizesOfEverySlotInUse) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  MakeObject(*g, 1, 2, 1, 400, 30);    // top bar
  MakeObject(*g, 21, 4, 2, 100, 100);  // shadow
  g->Objects.State[21] = 2;
  MakeObject(*g, 22, 4, 3, 100, 100);  // stone
  g->Objects.Variant[22] = 2;
  MakeObject(*g, 23, 4, 3, 100, 100);  // free slot: left alone
  // The slot is filled in completely before it is marked free, so only InUse can be the reason its
  // sizes stay 0.
  g->Objects.InUse[23] = 0;
  StepObjects(*g, out);
  const ObjectTable& o = g->Objects;
  EXPECT_EQ(o.Width[1], 800);
  EXPECT_EQ(o.Height[1], 60);
  EXPECT_EQ(o.HalfHeight[1], 30);
  EXPECT_EQ(o.SrcTop[21], 27);
  EXPECT_EQ(o.Width[21], 27);
  EXPECT_EQ(o.HalfWidth[21], 13);  // truncated
  EXPECT_EQ(o.SrcTop[22], 25);
  EXPECT_EQ(o.HalfHeight[22], 12);
  EXPECT_EQ(o.Width[23], 0);
  EXPECT_EQ(o.SrcBottom[23], 0);
}

// One button at (200, 300), its sizes known from an earlier frame.
class ButtonTest : public ::testing::Test {
 protected:
  static constexpr int kSlot = 7;

  // The first walk stores the button's 64 x 48 size, without which no later walk could hit it.
  // Lights and noted presses are then emptied, so a test sees only what its own walks add.
  void SetUp() override {
    g->Brightness = 25000;
    MakeObject(*g, kSlot, 3, 1, 200, 300);
    g->Objects.Variant[kSlot] = 2;
    g->MouseX = 0;
    g->MouseY = 0;
    WalkNoting();
    out.LightCount = 0;
    pressed.clear();
  }

  // One walk, noting which buttons it stopped at.
  void WalkNoting() {
    // A walk covers one frame, so each call starts a new one. Next is called again after every
    // stop, until 0 ends the pass.
    ObjectWalk walk;
    while (const int code = walk.Next(*g, out)) pressed.push_back(code);
  }

  std::vector<int> pressed;
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  // Refers into frame_out and so must stay declared after it, as members are initialised in
  // declaration order.
  FrameOut& out = *frame_out;
};

struct PointerCase {
  const char* name;
  int x, y;
  bool left, right;
  int state;
  double light;  // 0 = none
};

class ButtonPointerTest : public ButtonTest, public ::testing::WithParamInterface<PointerCase> {};

// The button has variant 2, and each variant takes three rows of 48 pixels, one per state. Its
// rows thus start at 144, and state 3 gives 144 + 96 = 240. Only state 3 makes the walk stop.
TEST_P(ButtonPointerTest, StateLightAndAction) {
  const PointerCase& c = GetParam();
  g->MouseX = c.x;
  g->MouseY = c.y;
  g->LeftDown = c.left;
  g->RightDown = c.right;
  WalkNoting();
  const ObjectTable& o = g->Objects;
  EXPECT_EQ(o.State[kSlot], c.state);
  EXPECT_EQ(o.SrcTop[kSlot], 144 + 48 * (c.state - 1));  // the look follows at once
  if (c.light == 0) {
    EXPECT_EQ(out.LightCount, 0);
  } else {
    ASSERT_EQ(out.LightCount, 1);
    // The light list counts from 1, so the first light is entry 1.
    EXPECT_EQ(out.LightList[1].X, 200);
    EXPECT_EQ(out.LightList[1].Y, 300);
    EXPECT_DOUBLE_EQ(out.LightList[1].Intensity, c.light);
  }
  EXPECT_EQ(pressed, c.state == 3 ? std::vector<int>{kSlot} : std::vector<int>{});
}

// Half of 64 x 48 is 32 x 24, so around (200, 300) the bounds are x 168 to 232 and y 276 to 324. A
// pointer exactly on a bound is outside: 169 hovers, 168 does not.
INSTANTIATE_TEST_SUITE_P(
    Pointer, ButtonPointerTest,
    ::testing::Values(PointerCase{"Away", 0, 0, false, false, 1, 0},
                      PointerCase{"AwayWithButtonHeld", 0, 0, true, false, 1, 0},
                      PointerCase{"Hover", 200, 300, false, false, 2, 1.0},
                      PointerCase{"PressedLeft", 210, 290, true, false, 3, 2.0},
                      PointerCase{"PressedRight", 210, 290, false, true, 3, 2.0},
                      PointerCase{"PressedBoth", 210, 290, true, true, 3, 2.0},
                      PointerCase{"JustInsideLeft", 169, 300, false, false, 2, 1.0},
                      PointerCase{"OnLeftBound", 168, 300, false, false, 1, 0},
                      PointerCase{"JustInsideRight", 231, 300, false, false, 2, 1.0},
                      PointerCase{"OnRightBound", 232, 300, true, false, 1, 0},
                      PointerCase{"JustInsideTop", 200, 277, false, false, 2, 1.0},
                      PointerCase{"OnTopBound", 200, 276, false, false, 1, 0},
                      PointerCase{"JustInsideBottom", 200, 323, false, false, 2, 1.0},
                      PointerCase{"OnBottomBound", 200, 324, false, false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An action is not limited to the frame in which the press begins: three walks with the button
// held give three stops.
TEST_F(ButtonTest, ActionRunsInEveryFrameTheButtonIsHeld) {
  g->MouseX = 200;
  g->MouseY = 300;
  g->LeftDown = true;
  for (int frame = 0; frame < 3; ++frame) WalkNoting();
  EXPECT_EQ(pressed, (std::vector<int>{kSlot, kSlot, kSlot}));
}

TEST_F(ButtonTest, WithoutHandlerAPressOnlyShows) {
  g->MouseX = 200;
  g->MouseY = 300;
  g->RightDown = true;
  StepObjects(*g, out);
  EXPECT_EQ(g->Objects.State[kSlot], 3);
  EXPECT_EQ(out.LightCount, 1);
}

// The pointer sits exactly on the button's centre, yet with half sizes of 0 the strict bounds
// leave no point inside. The first step stores the sizes and the second finds the hover.
TEST(StepObjects, NewButtonReactsFromTheNextFrame) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  MakeObject(*g, 5, 3, 1, 100, 100);
  g->MouseX = 100;
  g->MouseY = 100;
  StepObjects(*g, out);
  EXPECT_EQ(g->Objects.State[5], 1);  // no sizes yet: nothing is inside
  StepObjects(*g, out);
  EXPECT_EQ(g->Objects.State[5], 2);
}

// A button whose action throws the whole board away and builds a new one: the walk goes on over
// the new objects, and those below the button keep last frame's pictures for this frame.
TEST(StepObjects, WalkGoesOnOverABoardRebuiltByAnAction) {
  auto g = std::make_unique<World>();
  auto frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  MakeObject(*g, 3, 4, 3, 50, 50);  // a stone, 27 wide
  MakeObject(*g, 10, 3, 1, 100, 100);
  StepObjects(*g, out);
  g->MouseX = 100;
  g->MouseY = 100;
  g->LeftDown = true;
  g->Brightness = 25000;
  ObjectWalk walk;
  // The walk stops at the button before its light is added. That is why the light checked below
  // has the rebuilt button's position, not (100, 100).
  ASSERT_EQ(walk.Next(*g, out), 10);
  ResetAllSlots(*g);
  MakeObject(*g, 3, 2, 1, 400, 30);    // the top bar, below the walk
  MakeObject(*g, 10, 3, 1, 400, 500);  // the button again, elsewhere
  MakeObject(*g, 40, 8, 1, 60, 60);    // above the walk
  g->Objects.State[40] = 4;
  // The same walk is resumed, so it finishes slot 10 and goes on upwards; slot 3 is not visited
  // again until the next step.
  EXPECT_EQ(walk.Next(*g, out), 0);
  const ObjectTable& o = g->Objects;
  EXPECT_EQ(o.Width[3], 27);  // still the stone's picture for this frame
  EXPECT_EQ(out.LightCount, 1);
  EXPECT_EQ(out.LightList[1].X, 400);  // lit where the button now is
  EXPECT_EQ(out.LightList[1].Y, 500);
  EXPECT_EQ(o.State[40], 5);
  EXPECT_EQ(o.Width[40], 75);
  StepObjects(*g, out);
  EXPECT_EQ(o.Width[3], 800);
}

}  // namespace
}  // namespace mx
