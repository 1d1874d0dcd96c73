// The button actions with each mouse button, the screen switches and the exit confirmation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screens/highscore_entry.h"
#include "screens/run_screen.h"
#include "screens_fixture.h"

namespace mx {
namespace {

using testing::ScreensTest;

// The values serve both as the code given to Press and as the button's object slot, so the order
// matters. The confirmation's JA and NEIN follow as plain 15 and 16.
enum Slots { kExit = 5, kEnde, kSpiel, kHilfe, kInfo, kSound, kLicht, kStart, kNeu, kEnter };

struct SettingCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  int code;
  bool left, right;
  int start, frames, expected;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const SettingCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingButtons : public ScreensTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingButtons, StepBy100PerFrameWithinTheirBounds) {
  const SettingCase& c = GetParam();
  // A reference, so the check at the end sees what the presses changed. Every code but kSound is
  // taken as brightness.
  int32_t& setting = c.code == kSound ? g->Volume : g->Brightness;
  setting = c.start;
  g->LeftDown = c.left;
  g->RightDown = c.right;
  // One call stands for one frame with the pointer on the button; no frame is run.
  for (int i = 0; i < c.frames; ++i) Press(c.code);
  EXPECT_EQ(setting, c.expected);
}

// With both buttons held the left one acts first. At 50000 its step is stopped and the right one
// leaves 49900; at 10000 it goes up to 10100 and the right one brings it back to 10000. The other
// order would end at 50000 and 10100.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingButtons,
    ::testing::Values(
        SettingCase{"sound_up_10_frames", kSound, true, false, 35000, 10, 36000},
        SettingCase{"sound_up_stops_at_50000", kSound, true, false, 35000, 200, 50000},
        SettingCase{"sound_down_stops_at_10000", kSound, false, true, 35000, 300, 10000},
        SettingCase{"sound_both_cancel", kSound, true, true, 35000, 5, 35000},
        SettingCase{"sound_both_at_top_left_first", kSound, true, true, 50000, 1, 49900},
        SettingCase{"sound_both_at_bottom", kSound, true, true, 10000, 1, 10000},
        SettingCase{"licht_up_stops_at_50000", kLicht, true, false, 25000, 300, 50000},
        SettingCase{"licht_down_stops_at_15000", kLicht, false, true, 25000, 200, 15000},
        SettingCase{"licht_both_at_top_left_first", kLicht, true, true, 50000, 1, 49900},
        SettingCase{"no_button_held", kSound, false, false, 35000, 3, 35000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, HoldingSoundActsInEveryFrame) {
  HoldOn(kSound);
  Frames(10);
  EXPECT_EQ(g->Volume, 36000);
  // State 3 is the pressed look of a button that is being held.
  EXPECT_EQ(g->Objects.State[kSound], 3);
  const mx::TextPut* number = FindPut("35900");  // drawn before this frame's step
  ASSERT_NE(number, nullptr);
}

struct SwitchCase {
  int code;
  int from;
  int to;
  bool confirm_open;
};

TEST_F(ScreensTest, ScreenButtonsSwitchExceptOnTheEntryScreen) {
  // EXIT also goes to the game screen, where its confirmation opens. On the entry screen, state 4,
  // all four buttons leave both the screen and the confirmation as they were.
  const std::vector<SwitchCase> cases = {
      {kSpiel, 2, 1, false}, {kHilfe, 1, 2, false}, {kInfo, 2, 3, false}, {kExit, 3, 1, true},
      {kSpiel, 4, 4, false}, {kHilfe, 4, 4, false}, {kInfo, 4, 4, false}, {kExit, 4, 4, false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " from " << c.from);
    // Each case starts from a new board, so that the confirmation opened by the EXIT case does not
    // leak into the next ones.
    BuildBoard(*g);
    g->ConfirmOpen = false;
    g->ScreenState = c.from;
    g->LeftDown = true;
    Press(c.code);
    EXPECT_EQ(g->ScreenState, c.to);
    EXPECT_EQ(g->ConfirmOpen, c.confirm_open);
    // Slot 19 holds the confirmation's panel and is in use just as long as the confirmation is
    // open.
    EXPECT_EQ(g->Objects.InUse[19], c.confirm_open ? 1 : 0);
  }
}

TEST_F(ScreensTest, ExitPlacesTheConfirmationOnce) {
  HoldOn(kExit);
  Frame();
  ASSERT_TRUE(g->ConfirmOpen);
  const ObjectTable& o = g->Objects;
  struct Want {
    int slot, group, variant, x, y, depth, state, tag;
  };
  // The panel lies at depth 100 and its two buttons, JA in slot 15 and NEIN in slot 16, at 101.
  for (const Want& w : {Want{19, 2, 5, 400, 300, 100, 0, 1}, Want{15, 3, 5, 323, 348, 101, 1, 0},
                        Want{16, 3, 5, 481, 348, 101, 1, 0}}) {
    SCOPED_TRACE(w.slot);
    EXPECT_EQ(o.InUse[w.slot], 1);
    EXPECT_EQ(o.BitmapGroup[w.slot], w.group);
    EXPECT_EQ(o.BitmapIndex[w.slot], 1);
    EXPECT_EQ(o.Variant[w.slot], w.variant);
    EXPECT_EQ(o.PosX[w.slot], w.x);
    EXPECT_EQ(o.PosY[w.slot], w.y);
    EXPECT_EQ(o.Depth[w.slot], w.depth);
    EXPECT_EQ(o.State[w.slot], w.state);
    EXPECT_EQ(o.Tag[w.slot], w.tag);
  }
  // Held on: the open confirmation is not placed anew.
  g->Objects.PosX[15] = 300;
  // EXIT is still held. Placing the confirmation again would put slot 15 back to x 323, so the
  // shifted 300 has to survive.
  Frame();
  EXPECT_EQ(g->Objects.PosX[15], 300);
}

TEST_F(ScreensTest, NeinFreesTheConfirmationAtOnceAndExitWorksAgain) {
  HoldOn(kExit);
  Frame();
  g->LeftDown = false;
  Frame();
  HoldOn(16);
  Frame();
  EXPECT_FALSE(g->ConfirmOpen);
  // The slots are freed in the same frame as the press, not one later.
  for (int slot : {15, 16, 19}) EXPECT_EQ(g->Objects.InUse[slot], 0) << slot;
  EXPECT_FALSE(g->QuitRequested);
  HoldOn(kExit);
  Frame();
  EXPECT_TRUE(g->ConfirmOpen);
  EXPECT_EQ(g->Objects.InUse[19], 1);
}

TEST_F(ScreensTest, JaWithTheLeftButtonRequestsTheEnd) {
  HoldOn(kExit);
  Frame();
  // The two flags are the left and the right mouse button; here just the right one is down.
  HoldOn(15, false, true);
  Frame();
  EXPECT_FALSE(g->QuitRequested) << "the right button does nothing on JA";
  HoldOn(15);
  Frame();
  EXPECT_TRUE(g->QuitRequested);
}

TEST_F(ScreensTest, RightButtonOnExitOnlyPressesIt) {
  HoldOn(kExit, false, true);
  Frame();
  EXPECT_FALSE(g->ConfirmOpen);
  EXPECT_EQ(g->Objects.InUse[19], 0);
  // The button still looks pressed and gets its light, although its action needs the left button.
  EXPECT_EQ(g->Objects.State[kExit], 3);
  bool lit = false;
  // Searches the whole list, from entry 1 to LightCount, so the check does not depend on how many
  // lights come before this one.
  for (int k = 1; k <= out.LightCount; ++k) {
    lit = lit || (out.LightList[k].X == 54 && out.LightList[k].Y == 52 &&
                  out.LightList[k].Intensity == 2.0);
  }
  EXPECT_TRUE(lit);
}

TEST_F(ScreensTest, EndeEndsOnlyARunningGame) {
  g->LeftDown = true;
  Press(kEnde);
  EXPECT_FALSE(g->GameOver) << "no game runs";

  g->GameRunning = true;
  Press(kEnde);
  EXPECT_TRUE(g->GameOver);
  // ENDE just raises GameOver; the game counts as running until the following frames deal with its
  // end.
  EXPECT_TRUE(g->GameRunning);
  // The press itself starts no floating text and no cue.
  for (int k = 1; k <= kFloatingTexts; ++k) EXPECT_EQ(g->FloatingTexts[k].Timer, 0);
  for (const SoundCue& cue : out.SoundCues) EXPECT_FALSE(cue.Flag);
}

TEST_F(ScreensTest, NeuAndEnterActOnlyOnTheEntryScreen) {
  for (int state : {1, 2, 3}) {
    g->ScreenState = state;
    // Name and points are markers: NEU would empty the name, and a board built by ENTER would
    // reset the points.
    g->EntryName = "AB";
    g->Points = 42;
    g->LeftDown = true;
    Press(kNeu);
    Press(kEnter);
    EXPECT_EQ(g->EntryName, "AB") << state;
    EXPECT_EQ(g->Points, 42) << "no board was built on " << state;
    // Holds a value once a score table has been written, so empty means ENTER saved nothing.
    EXPECT_FALSE(scores.bytes);
  }
  g->ScreenState = 4;
  // The name is still AB from the last round, so an empty one afterwards is the work of NEU.
  Press(kNeu);
  EXPECT_EQ(g->EntryName, "");
  EXPECT_EQ(g->EntryNameLength(), 0);
}

TEST_F(ScreensTest, StartLeavesTheEntryKeepingTheUnnamedResult) {
  g->GameRunning = true;
  g->GameOver = true;
  g->Points = 500;
  Frame();  // the game over hands over
  ASSERT_EQ(g->ScreenState, 4);
  Frame();  // the entry inserts the result
  ASSERT_EQ(g->Scores.WinnerName[3][1], "-");
  HoldOn(kStart);
  Frame();
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_TRUE(g->GameRunning);
  EXPECT_FALSE(g->GameOver);
  // The new board resets the points, but the score table is kept: the 500 stay in place 1 of game
  // type 3 under the name "-".
  EXPECT_EQ(g->Points, 0);
  EXPECT_EQ(g->Scores.WinnerName[3][1], "-");
  EXPECT_EQ(g->Scores.WinnerPoints[3][1], 500);
  EXPECT_FALSE(scores.bytes) << "only ENTER writes";
}

TEST_F(ScreensTest, HoldingStartStartsOneGame) {
  HoldOn(kStart);
  Frame();
  EXPECT_TRUE(g->GameRunning);
  // START takes back the held button itself. Otherwise the next frame would see it pressed again
  // and build another board.
  EXPECT_FALSE(g->LeftDown);
  g->Points = 9;  // a new build would reset it
  Frame();
  EXPECT_EQ(g->Points, 9);
  // The pointer still rests on START but the press is used up, so the state is 2 and not 3.
  EXPECT_EQ(g->Objects.State[kStart], 2);
}

// A board built while the confirmation is shown takes the confirmation with it, so EXIT asks
// again and a game over shows "GAME OVER".
TEST_F(ScreensTest, NewBoardClosesTheConfirmation) {
  // The lambdas capture nothing and so fit a plain function pointer; the fixture has to be handed
  // in as an argument.
  struct Way {
    const char* name;
    void (*rebuild)(ScreensTest&);
  };
  // The three ways to a new board: the START button, a click in the menu, which goes by Clicked
  // and not by LeftDown, and ENTER on the entry screen.
  const std::vector<Way> ways = {
      {"START",
       [](ScreensTest& t) {
         t.HoldOn(kStart);
         t.Frame();
       }},
      {"menu",
       [](ScreensTest& t) {
         t.g->LeftDown = false;
         t.Pointer(700, 80);
         t.g->Clicked = true;
         t.Frame();
       }},
      {"ENTER",
       [](ScreensTest& t) {
         t.g->ScreenState = 4;
         t.g->Points = 1;  // a result the entry screen places
         t.HoldOn(kEnter);
         t.Frame();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    g->GameType = 3;
    // The round before ends with the confirmation open. Building here closes it, so that EXIT can
    // open it anew.
    BuildBoard(*g);
    HoldOn(kExit);
    Frame();
    ASSERT_TRUE(g->ConfirmOpen);
    way.rebuild(*this);
    EXPECT_FALSE(g->ConfirmOpen);
    EXPECT_EQ(g->Objects.InUse[19], 0);

    g->GameRunning = true;
    g->GameOver = true;
    g->LeftDown = false;
    // Off the buttons and with none held, so the frame shows just the game over. GAME OVER is
    // hidden while a confirmation is open, so its appearance proves that the new board closed it.
    Pointer(400, 300);
    Frame();
    EXPECT_EQ(CountPuts("GAME OVER"), 1);
    // EXIT ignores a press while ConfirmOpen is set, so a flag left over from the old board would
    // keep slot 19 empty here.
    HoldOn(kExit);
    Frame();
    EXPECT_TRUE(g->ConfirmOpen);
    EXPECT_EQ(g->Objects.InUse[19], 1);
  }
}

}  // namespace
}  // namespace mx
