// The side panel: its texts in order, the game-type menu with its bands and choice, the winners'
// points, the exit question.
#include "screens/side_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_layer.h"
#include "screens_fixture.h"

namespace mx {
namespace {

using testing::Put;
using testing::ScreensTest;

// Draws the side panel by itself and compares its texts, among them the menu and the winners, with
// fixed positions and font kinds. The fixture's SidePanel first puts the labels and the menu, then
// carries out the choice the menu returns, then puts the winners and the title. So a click builds
// the new board between the two halves: the winners are already those of the new game type while
// the menu still marks the old one. Texts pile up until ClearTextLayer, so drawings that are to be
// checked apart need it in between.
std::vector<Put> Slice(const std::vector<Put>& all, size_t from, size_t count) {
  // The start must not lie beyond the end of the list, as the end alone is clamped: with 40 texts,
  // from 38 and count 5 give the last two.
  return {all.begin() + from, all.begin() + std::min(all.size(), from + count)};
}

TEST_F(ScreensTest, PanelTextsInOrderOnAFreshBoard) {
  g->Scores.WinnerName[3][1] = "ANNA";
  g->Scores.WinnerPoints[3][1] = 4711;
  Pointer(400, 300);
  SidePanel();
  const std::vector<Put> want = {
      {32, 48, 1, 0, "EXIT"},
      {30, 542, 1, 0, "ENDE"},
      {127, 23, 1, 0, "SPIEL"},
      {225, 23, 1, 0, "HILFE"},
      {326, 23, 1, 0, "INFO"},
      {422, 18, 1, 0, "SOUND"},
      {422, 28, 1, 0, "35000"},
      {524, 18, 1, 0, "LICHT"},
      {524, 28, 1, 0, "25000"},
      {25, 196, 1, 0, "START"},
      {31, 295, 1, 0, "NEU"},
      {24, 394, 1, 0, "ENTER"},
      {660, 60, 7, 0, "SPIEL-ARTEN"},
      {646, 75, 6, 0, "-HEXSCHNITT"},
      {646, 85, 6, 0, "-GESTREIFT"},
      {646, 95, 7, 0, "-2 BALKEN"},
      {646, 105, 6, 0,
       "-L\xD6"
       "CHRIG"},
      {646, 115, 6, 0, "-FLECKIG"},
      {676, 125, 6, 0, "-SCHIEF"},
      {676, 135, 6, 0, "-TOR2"},
      {676, 145, 6, 0, "-1-2-1"},
      {665, 446, 7, 0, "  SIEGER"},
      {646, 475, 1, 0, "1."},
      {646, 485, 6, 0, "2."},
      {646, 495, 6, 0, "3."},
      {646, 505, 6, 0, "4."},
      {646, 515, 6, 0, "5."},
      {660, 475, 1, 0, "ANNA"},
      {700, 475, 1, 0, "   4711"},
      {660, 485, 6, 0, "-"},
      {700, 485, 6, 0, "      0"},
      {660, 495, 6, 0, "-"},
      {700, 495, 6, 0, "      0"},
      {660, 505, 6, 0, "-"},
      {700, 505, 6, 0, "      0"},
      {660, 515, 6, 0, "-"},
      {700, 515, 6, 0, "      0"},
      {636, 555, 2, 0, "MIRALUX3"},
  };
  const std::vector<Put> got = Puts();
  EXPECT_EQ(Slice(got, 0, want.size()), want);
  ASSERT_EQ(got.size(), want.size() + 2) << "a year line and an author line";
  EXPECT_EQ(got[want.size()].x, 672);
  EXPECT_EQ(got[want.size()].y, 575);
  EXPECT_EQ(got[want.size() + 1].x, 635);
  EXPECT_EQ(got[want.size() + 1].y, 585);
  // The year and author lines are held to their place, font and glyphs, not to their wording.
  for (size_t k : {want.size(), want.size() + 1}) {
    EXPECT_EQ(got[k].kind, 6);
    for (unsigned char ch : got[k].text)
      EXPECT_TRUE(ch == ' ' || GlyphFor(6, ch) != 0) << "no glyph for '" << ch << "'";
  }
}

TEST_F(ScreensTest, SettingNumbersStartOneAdvanceRightOfTheirPosition) {
  SidePanel();
  struct Cell {
    int x, y;
    char ch;
  };
  // The number under SOUND is put at x = 422 and the font moves 8 per character, so its first cell
  // is at 430 and its second at 438; the 524 under LICHT gives 532.
  for (const Cell& want : {Cell{430, 28, '3'}, Cell{438, 28, '5'}, Cell{532, 28, '2'}}) {
    bool found = false;
    for (int c = 1; c <= out.Text.TextCount; ++c) {
      found = found || (out.Text.CellX[c] == want.x && out.Text.CellY[c] == want.y &&
                        out.Text.CellGlyph[c] == GlyphFor(1, want.ch));
    }
    EXPECT_TRUE(found) << want.ch << " at " << want.x;
  }
}

TEST_F(ScreensTest, ConfirmationLabelsAndQuestionComeAndGoWithIt) {
  const std::vector<Put> with_confirm = {
      {306, 344, 1, 0, "JA"},
      {459, 344, 1, 0, "NEIN"},
  };
  const std::vector<Put> question = {
      {240, 230, 2, 0, "WOLLEN SIE WIRKLICH"},
      {240, 250, 2, 0, "DAS SPIEL VERLASSEN"},
      {240, 270, 2, 0, "         ?         "},
  };
  g->LeftDown = true;
  Press(5);
  StepObjects(*g, out);
  ClearTextLayer(out);
  SidePanel();
  std::vector<Put> got = Puts();
  // The twelve labels of the fresh panel come first, so JA and NEIN are texts 12 and 13. The
  // question stands before the three title lines at the end.
  EXPECT_EQ(Slice(got, 12, 2), with_confirm);
  EXPECT_EQ(Slice(got, got.size() - 6, 3), question);

  // Shown only while slot 19 still holds the picture.
  g->Objects.Tag[19] = 0;
  ClearTextLayer(out);
  SidePanel();
  EXPECT_EQ(FindPut("WOLLEN SIE WIRKLICH"), nullptr);

  Press(16);  // NEIN
  ClearTextLayer(out);
  SidePanel();
  EXPECT_EQ(FindPut("JA"), nullptr);
  EXPECT_EQ(FindPut("NEIN"), nullptr);
}

struct HoverCase {
  int x, y;
  int item;  // 0: none
};

// Indexed by HoverCase::item. The string with the umlaut is split because the C after \xD6 is a
// hex digit and would be read as part of the escape.
const char* const kItems[] = {"",
                              "-HEXSCHNITT",
                              "-GESTREIFT",
                              "-2 BALKEN",
                              "-L\xD6"
                              "CHRIG",
                              "-FLECKIG",
                              "-SCHIEF",
                              "-TOR2",
                              "-1-2-1"};

// Item n reacts for y strictly between 65 + 10n and 75 + 10n, so y = 85 belongs to neither item 1
// nor item 2. Items 1 to 5 reach from x = 621 to 779, items 6 to 8 from 651 to 749.
TEST_F(ScreensTest, MenuBandsExcludeTheirEdges) {
  const std::vector<HoverCase> cases = {
      {700, 85, 0},  {700, 80, 1},  {700, 75, 0},  {621, 80, 1},  {620, 80, 0},  {779, 80, 1},
      {780, 80, 0},  {640, 80, 1},  {640, 90, 2},  {640, 100, 3}, {640, 110, 4}, {640, 120, 5},
      {640, 130, 0}, {640, 140, 0}, {640, 150, 0}, {651, 130, 6}, {650, 130, 0}, {749, 150, 8},
      {750, 150, 0}, {700, 154, 8}, {700, 155, 0}, {700, 140, 7},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    Pointer(c.x, c.y);
    ClearTextLayer(out);
    SidePanel();
    int highlights = 0;
    for (const mx::TextPut& t : out.TextsPut) {
      // The highlight is an extra put in font kind 1 with brightness 64, on top of the item's
      // ordinary line, so the ordinary lines are passed over here.
      if (t.kind != 1 || t.brightness != 64) continue;
      ++highlights;
      EXPECT_EQ(t.text, kItems[c.item]);
      EXPECT_EQ(t.x, c.item <= 5 ? 646 : 676);
      EXPECT_EQ(t.y, 65 + 10 * c.item);
    }
    EXPECT_EQ(highlights, c.item == 0 ? 0 : 1);
  }
}

TEST_F(ScreensTest, MenuClickBuildsTheNewBoardAtOnceWithItsWinners) {
  g->Scores.WinnerName[5][1] = "FLECK";
  g->Points = 77;
  g->LeftDown = true;
  g->ScreenState = 2;
  // y = 120 lies in the band of item 5, -FLECKIG.
  Pointer(700, 120);
  g->Clicked = true;
  SidePanel();
  EXPECT_EQ(g->GameType, 5);
  EXPECT_EQ(g->BoardEnd, 374);
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->Points, 0);
  EXPECT_FALSE(g->LeftDown);
  ASSERT_NE(FindPut("FLECK"), nullptr);
  EXPECT_EQ(FindPut("-2 BALKEN")->kind, 7) << "the new choice shows from the next frame on";
  EXPECT_EQ(FindPut("-FLECKIG")->kind, 6);
  EXPECT_EQ(CountPuts("-FLECKIG"), 1) << "a click does not highlight";

  ClearTextLayer(out);
  // Cleared by hand, since the pointer is still on item 5 and the next drawing is to show the menu
  // without a click.
  g->Clicked = false;
  SidePanel();
  EXPECT_EQ(FindPut("-FLECKIG")->kind, 7);
}

TEST_F(ScreensTest, ClickOnTheSelectedItemBuildsNothing) {
  // Building a board sets the points to 0, so 77 left over shows that none was built.
  g->Points = 77;
  Pointer(700, 100);
  g->Clicked = true;
  SidePanel();
  EXPECT_EQ(g->GameType, 3);
  EXPECT_EQ(g->Points, 77);
}

TEST_F(ScreensTest, MenuReactsOnlyWhileNoGameRuns) {
  struct Case {
    const char* name;
    bool running, over;
    int screen;
    bool reacts;
  };
  // The menu reacts when no game is running or the running one is over; the screen shown makes no
  // difference in these cases.
  const std::vector<Case> cases = {
      {"no game", false, false, 1, true},          {"running", true, false, 1, false},
      {"running, on help", true, false, 2, false}, {"game over", true, true, 1, true},
      {"entry screen", true, true, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->GameType = 3;
    BuildBoard(*g);
    // Set after BuildBoard, so that nothing the build resets can undo the case.
    g->GameRunning = c.running;
    g->GameOver = c.over;
    g->ScreenState = c.screen;
    Pointer(700, 80);
    ClearTextLayer(out);
    SidePanel();
    EXPECT_EQ(CountPuts("-HEXSCHNITT"), c.reacts ? 2 : 1) << "hover highlight";
    g->Clicked = true;
    SidePanel();
    g->Clicked = false;
    EXPECT_EQ(g->GameType, c.reacts ? 1 : 3);
    EXPECT_EQ(g->ScreenState, c.reacts ? 1 : c.screen);
    EXPECT_EQ(g->GameRunning, c.reacts ? false : c.running);
  }
}

TEST_F(ScreensTest, WinnersPointsAreRightAlignedToSevenCharacters) {
  struct Case {
    int32_t points;
    const char* text;  // nullptr: not drawn
  };
  // Numbers from 0 up are padded on the left to seven characters. A negative number gets six
  // blanks whatever its length, so -123 comes out ten characters long, and from 10000000 on
  // nothing is drawn.
  const std::vector<Case> cases = {
      {7, "      7"},       {0, "      0"},        {-5, "      -5"},
      {-123, "      -123"}, {10, "     10"},       {999999, " 999999"},
      {1000000, "1000000"}, {9999999, "9999999"},  {10000000, nullptr},
      {12345678, nullptr},  {2147483647, nullptr}, {-2147483647 - 1, "      -2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    g->Scores.WinnerPoints[3][4] = c.points;
    ClearTextLayer(out);
    SidePanel();
    const mx::TextPut* at = nullptr;
    for (const mx::TextPut& t : out.TextsPut) {
      // Place 4 is the row at y = 465 + 10 * 4 = 505, and x = 700 is the points column.
      if (t.x == 700 && t.y == 505) at = &t;
    }
    if (c.text == nullptr) {
      EXPECT_EQ(at, nullptr);
    } else {
      ASSERT_NE(at, nullptr);
      EXPECT_EQ(at->text, c.text);
      EXPECT_EQ(at->kind, 6);
    }
    EXPECT_EQ(WinnerPointsText(c.points), c.text == nullptr ? "" : c.text);
  }
}

}  // namespace
}  // namespace mx
