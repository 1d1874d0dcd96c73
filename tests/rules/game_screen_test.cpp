// The game screen's frame: its panel texts in order, the secured place, the points line, and the
// end of a game with the hand-over to the entry screen.
#include "rules/game_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_fixture.h"

namespace mx {
namespace {

using testing::PlayFixture;

// One drawn text, cut down to what the panel comparisons need; brightness has no field because
// Puts checks it while copying.
struct Put {
  int x, y, kind;
  std::string text;
};

// Copies the texts in the order they were put, which ExpectPuts relies on. A text with a
// brightness other than 0 fails here under its own wording, and the copy still goes on.
std::vector<Put> Puts(const FrameOut& frame) {
  std::vector<Put> out;
  for (const TextPut& t : frame.TextsPut) {
    EXPECT_EQ(t.brightness, 0) << t.text;
    out.push_back({t.x, t.y, t.kind, t.text});
  }
  return out;
}

// The expected panel of game type 3 with no stones and no points. Row 1 is the row that counts
// first, so its number is the parameter, while rows 2 to 14 still wait at 130.
std::vector<Put> PanelOfAFreshBoard(const char* first_countdown) {
  std::vector<Put> p = {{130, 80, 1, "STEINELAGER"}, {130, 180, 1, first_countdown}};
  // A row's centre is 120 + 30 * r, and a three-digit number starts 20 to the left of it: row 2 at
  // 160, row 14 at 520.
  for (int r = 2; r <= 14; ++r) p.push_back({120 + 30 * r - 20, 180, 1, "130"});
  p.insert(p.end(), {{680, 200, 7, "SPIEL"},
                     {650, 240, 6, "FELDER :168"},
                     {650, 250, 6, "STEINE :0"},
                     {650, 260, 6, "EINGEL.:0"},
                     {650, 270, 6, "EXPLOD.:0"},
                     {650, 280, 6, "KILLS  :0"},
                     {680, 310, 6, "PUNKTE"},
                     {700, 320, 6, "      0"}});
  return p;
}

// The game screen's texts come first in the frame; the side panel's follow from its first button
// label on.
void ExpectPuts(const std::vector<Put>& got, const std::vector<Put>& want) {
  // Strictly greater, because the next line reads the element just past the wanted ones.
  ASSERT_GT(got.size(), want.size());
  // Comparing the first texts alone would miss a surplus text at the end of the game screen's
  // part; EXIT standing right behind them rules that out.
  EXPECT_EQ(got[want.size()].text, "EXIT") << "the side panel follows the game screen";
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(got[k].text, want[k].text) << "text " << k;
    EXPECT_EQ(got[k].x, want[k].x) << want[k].text;
    EXPECT_EQ(got[k].y, want[k].y) << want[k].text;
    EXPECT_EQ(got[k].kind, want[k].kind) << want[k].text;
  }
}

TEST(GameScreen, PanelTextsInOrderWhileRunningAndBeforeStart) {
  PlayFixture running(3);
  running.Frames(2);  // the numbers are drawn before this frame's countdown
  std::vector<Put> want = PanelOfAFreshBoard("129");
  want.push_back({650, 350, 6, "SPIEL L\xC4UFT"});
  ExpectPuts(Puts(running.out), want);
  // Light entries are counted from 1.
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(running.out.LightList[k].Intensity, 3.0);
  EXPECT_EQ(running.out.LightList[4].X, 580);
  EXPECT_EQ(running.out.LightList[4].Y, 480);

  PlayFixture idle(3);
  // Without a running game neither the countdown nor the shrink step may act, so even 200 frames
  // later each row still shows 130.
  idle.g->GameRunning = false;
  idle.Frames(200);
  want = PanelOfAFreshBoard("130");
  want.push_back({650, 350, 6, "SPIEL FERTIG"});
  // The literal is split because a hex escape swallows every hex digit that follows, and the C of
  // CKEN is one.
  want.push_back({650, 360, 6,
                  "START DR\xDC"
                  "CKEN"});
  ExpectPuts(Puts(idle.out), want);
}

TEST(GameScreen, StatisticsCountOnlyStonesOnTheBoard) {
  PlayFixture f(3);
  f.g->GameRunning = false;
  f.FillRow(1, 1, 1, 1);
  f.FillRow(9, 2, 2, 2);
  f.Carry(3, 3, 3);
  // Stacks four stones upwards from the column's lowest field, at y 498, 474, 450 and 426; FieldAt
  // reports a failure if one of them is no board field.
  for (int k = 0; k < 4; ++k) f.Place({451, 498 - 24 * k, 4});
  f.g->StonesPlaced = 10;
  f.g->Kills = 2;
  f.Frame();
  // The six stored and three carried stones are objects of the same kind, so counting objects
  // instead of occupied fields would give 13.
  EXPECT_TRUE(f.HasText("STEINE :4"));
  EXPECT_TRUE(f.HasText("EINGEL.:10"));
  // Derived, not stored: 10 stones placed less the 4 still lying on the board.
  EXPECT_TRUE(f.HasText("EXPLOD.:6"));
  EXPECT_TRUE(f.HasText("KILLS  :2"));
  EXPECT_TRUE(f.HasText("FELDER :168"));
}

struct PlaceCase {
  int points;
  const char* label;  // nullptr = none
  int kind;
};

TEST(GameScreen, SecuredPlaceNeedsMorePointsThanThePlace) {
  // Pairs on both sides of a limit. 300 only equals place 3 but beats the 200 of place 4, so it
  // secures place 4; 301 secures place 3. 100 equals the last place and secures nothing.
  const PlaceCase cases[] = {{100, nullptr, 0},   {101, "PLATZ 5", 1}, {300, "PLATZ 4", 1},
                             {301, "PLATZ 3", 1}, {500, "PLATZ 2", 1}, {501, "PLATZ 1", 7}};
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.points << " points");
    PlayFixture f(3);
    f.g->GameRunning = false;
    // The first index is the game type; element 0 of the places is unused, and places 1 to 5 fall
    // from 500 to 100.
    f.g->Scores.WinnerPoints[3] = {0, 500, 400, 300, 200, 100};
    f.g->Points = c.points;
    f.Frame();
    const mx::TextPut* sure = f.FindText("SICHER");
    if (c.label == nullptr) {
      EXPECT_EQ(sure, nullptr);
      continue;
    }
    const mx::TextPut* label = f.FindText(c.label);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(label->x, 675);
    EXPECT_EQ(label->y, 380);
    EXPECT_EQ(label->kind, c.kind);
    EXPECT_EQ(sure->y, 390);
    EXPECT_EQ(sure->kind, c.kind);
  }
}

TEST(GameScreen, PointsRightAlignedToSevenUntilTenMillion) {
  const std::pair<int, const char*> cases[] = {
      {0, "      0"}, {42, "     42"}, {9999999, "9999999"}, {10000000, nullptr}};
  for (const auto& [points, text] : cases) {
    PlayFixture f(3);
    f.g->GameRunning = false;
    f.g->Scores.WinnerPoints[3][1] = 2000000000;  // keeps the place lines out of the way
    f.g->Points = points;
    f.Frame();
    // Shows that the panel was drawn at all, so that a missing number at ten million is down to
    // the number's own limit.
    ASSERT_TRUE(f.HasText("PUNKTE"));
    const mx::TextPut* line = nullptr;
    // Looks by position, not by wording, so that any text at the number's place is noticed in the
    // case that expects none.
    for (const mx::TextPut& t : f.out.TextsPut) {
      if (t.x == 700 && t.y == 320) line = &t;
    }
    if (text == nullptr) {
      EXPECT_EQ(line, nullptr) << points;
    } else {
      ASSERT_NE(line, nullptr) << points;
      EXPECT_EQ(line->text, text);
      EXPECT_EQ(line->kind, 6);
    }
  }
}

struct GameOverCase {
  const char* name;
  int points;
  bool confirm_open;
  bool entry;
};

TEST(GameScreen, GameOverShowsTheEndAndHandsABetterScoreToTheEntry) {
  // Place 5 holds 100 points: an equal score stays on the game screen, one point more goes to the
  // entry. The third case shows that an open confirmation hides the text but does not stop the
  // hand-over.
  const GameOverCase cases[] = {
      {"equal to place 5", 100, false, false},
      {"above place 5", 101, false, true},
      {"above place 5 under the confirmation", 101, true, true},
  };
  for (const GameOverCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture f(3);
    f.g->Scores.WinnerPoints[3][5] = 100;
    f.g->Points = c.points;
    f.g->ConfirmOpen = c.confirm_open;
    // A marker: the hand-over must empty the name, and a game that ends without one must leave it
    // alone.
    f.g->EntryName = "ABC";
    f.g->GameOver = true;
    f.Frame();
    EXPECT_EQ(f.HasText("GAME OVER"), !c.confirm_open);
    EXPECT_TRUE(f.HasText("SPIEL BEENDET"));
    EXPECT_EQ(f.g->ScreenState, c.entry ? 4 : 1);
    EXPECT_EQ(f.CuePlayed(13), c.entry);
    EXPECT_EQ(f.g->EntryName, c.entry ? "" : "ABC");
    EXPECT_EQ(f.g->EntryNameLength(), c.entry ? 0 : 3);
    if (c.entry) {
      const mx::TextPut* over = f.FindText("GAME OVER");
      // Null under the open confirmation, which the check on HasText above has already covered.
      if (over != nullptr) {
        EXPECT_EQ(over->x, 130);
        EXPECT_EQ(over->y, 260);
        EXPECT_EQ(over->kind, 3);
      }
      // The first frame still drew the game screen although it switched the state; this one is the
      // entry screen's, told apart by y 450 instead of 260.
      f.Frame();
      const mx::TextPut* entry_over = f.FindText("GAME OVER");
      ASSERT_NE(entry_over, nullptr);
      EXPECT_EQ(entry_over->y, 450) << "the entry screen's own, from the next frame on";
      EXPECT_EQ(f.CountTexts("GAME OVER"), 1);
      continue;
    }
    // With the first frame this makes 31, which would have brought row 1 from 130 down to 99 in a
    // game still being played.
    f.Frames(30);
    EXPECT_EQ(f.g->ScreenState, 1);
    EXPECT_TRUE(f.HasText("GAME OVER"));
    EXPECT_EQ(f.g->RowCountdown[1], 130) << "no play step after the end";
  }
}

}  // namespace
}  // namespace mx
