// The entry screen: where a result goes in, what the screen says, the letter grid, NEU and ENTER.
#include "screens/highscore_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/text_layer.h"
#include "screens/score_file.h"
#include "screens_fixture.h"

namespace mx {
namespace {

using testing::Put;
using testing::ScreensTest;

// Plays the highscore entry from a finished game to the stored table, sometimes by calling the
// entry screen directly and sometimes through whole frames. The first call for a result finds its
// place, shifts the lower ones down and sets EntryPlaceFixed, so that later calls do not insert it
// again. After that, clicks or typed keys build EntryName, NEU empties it, and ENTER writes the
// name into the table, saves the scores and returns to ScreenState 1. The tests use game type 3,
// which the fixture selects.
constexpr int kNeu = 13;
// Both numbers are object slots: HoldOn moves the pointer onto the slot's position and holds the
// left mouse button, and the next Frame carries out the press.
constexpr int kEnter = 14;

// Sets up a known winners table and a finished game. EnterWith leaves EntryPlaceFixed alone, so a
// test that calls the screen for several results must clear it before each one.
class EntryTest : public ScreensTest {
 protected:
  // The table of game type 3, places 1..5, named after their places.
  void Table(const std::array<int32_t, 5>& points) {
    for (int p = 1; p <= kPlaces; ++p) {
      // Places count from 1 and the array from 0, so place 1 is "A" with points[0] and place 5 is
      // "E" with points[4].
      g->Scores.WinnerName[3][p] = std::string(1, static_cast<char>('A' + p - 1));
      g->Scores.WinnerPoints[3][p] = points[p - 1];
    }
  }

  // A game that ended with `points`, handed to the entry screen as the game over does.
  void EnterWith(int32_t points) {
    g->GameRunning = true;
    g->GameOver = true;
    g->Points = points;
    g->ScreenState = 4;
    g->EntryName = "";
  }

  void ClickAt(int x, int y) {
    Pointer(x, y);
    g->Clicked = true;
    Frame();
  }

  std::string Names() const {
    std::string out;
    for (int p = 1; p <= kPlaces; ++p) out += g->Scores.WinnerName[3][p];
    return out;
  }
};

TEST_F(EntryTest, ResultGoesBelowEqualPointsAndShiftsTheRestDown) {
  struct Case {
    int32_t points;
    int place;
    const char* names;
    std::array<int32_t, 5> after;
  };
  // With 500, 400, 300, 200, 100 in the table, 300 points go below the equal 300 and land on place
  // 4; the 200 moves to place 5 and the 100 is lost.
  const std::vector<Case> cases = {
      {600, 1, "-ABCD", {600, 500, 400, 300, 200}}, {500, 2, "A-BCD", {500, 500, 400, 300, 200}},
      {450, 2, "A-BCD", {500, 450, 400, 300, 200}}, {300, 4, "ABC-D", {500, 400, 300, 300, 200}},
      {201, 4, "ABC-D", {500, 400, 300, 201, 200}}, {101, 5, "ABCD-", {500, 400, 300, 200, 101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Table({500, 400, 300, 200, 100});
    EnterWith(c.points);
    g->EntryPlaceFixed = false;
    HighscoreEntryScreen(*g, out);
    EXPECT_EQ(g->EntryPlace, c.place);
    EXPECT_TRUE(g->EntryPlaceFixed);
    EXPECT_EQ(Names(), c.names);
    for (int p = 1; p <= kPlaces; ++p) EXPECT_EQ(g->Scores.WinnerPoints[3][p], c.after[p - 1]);
    HighscoreEntryScreen(*g, out);
    EXPECT_EQ(Names(), c.names) << "inserted once";
  }
}

TEST_F(EntryTest, GameOverAboveTheFifthHandsOverAndThePanelShowsTheEntry) {
  Table({500, 400, 300, 200, 100});
  g->GameRunning = true;
  g->GameOver = true;
  g->Points = 350;
  // The first frame switches to the entry screen. After the second, the 350 points have place 3,
  // between 400 and 300, and the panel drawn in that frame already lists them.
  Frame();
  EXPECT_EQ(g->ScreenState, 4);
  Frame();
  EXPECT_EQ(g->EntryPlace, 3);
  const std::vector<Put> all = Puts();
  auto at = [&](int x, int y) {
    for (const Put& p : all)
      if (p.x == x && p.y == y) return p.text;
    return std::string("(none)");
  };
  EXPECT_EQ(at(660, 495), "-");
  EXPECT_EQ(at(700, 495), "    350");
  EXPECT_EQ(at(660, 505), "C");
}

std::vector<Put> Letters(int hovered) {
  std::vector<Put> out;
  for (int k = 0; k < 26; ++k) {
    // A stands at x = 80 and Z, with k = 25, at 580. The letter under the pointer has brightness
    // 128; with -1 no k matches.
    out.push_back(
        {80 + 20 * k, 360, 2, k == hovered ? 128 : 0, std::string(1, static_cast<char>('A' + k))});
  }
  return out;
}

TEST_F(EntryTest, TextsOfFirstAndLowerPlacesInOrder) {
  // The underline and the name share one position. Its six blanks are as long as "NAME: ", so the
  // seven underscores stand where the seven letters go.
  const std::vector<Put> tail_before_letters = {
      {80, 240, 2, 0, "BITTE AUF BUCHSTABEN KLICKEN."},
      {80, 260, 2, 0, "<NEU>  : EINGABE KORRIGIEREN"},
      {80, 280, 2, 0, "<ENTER>: EINGABE BEST\xC4TIGEN"},
      {80, 320, 2, 128, "      _______"},
      {80, 320, 2, 0, "NAME: "},
  };
  struct Case {
    int32_t points;
    std::vector<Put> head;
  };
  // 9000 takes place 1, which has its own shorter wording in font kind 3; 250 falls between 300
  // and 200 and gets the longer wording of a lower place.
  const std::vector<Case> cases = {
      {9000,
       {{80, 60, 2, 0, "HIGHSCORE - NEUER 1. PLATZ !"},
        {80, 120, 3, 0, "1. PLATZ"},
        {80, 180, 3, 0, "9000 PUNKTE"}}},
      {250,
       {{80, 60, 2, 0, "HIGHSCORE - NEUER 4. PLATZ !"},
        {80, 100, 2, 0, "GRATULIERE, SIE D\xDCRFEN SICH F\xDCR"},
        {80, 120, 2, 0, "DEN 4. PLATZ EINTRAGEN !"},
        {80, 160, 2, 0, "250 PUNKTE"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Table({500, 400, 300, 200, 100});
    EnterWith(c.points);
    g->EntryPlaceFixed = false;
    Pointer(0, 0);
    ClearTextLayer(out);
    out.LightCount = 0;
    HighscoreEntryScreen(*g, out);
    std::vector<Put> want = c.head;
    want.insert(want.end(), tail_before_letters.begin(), tail_before_letters.end());
    const std::vector<Put> letters = Letters(-1);
    want.insert(want.end(), letters.begin(), letters.end());
    want.push_back({130, 450, 3, 0, "GAME OVER"});
    EXPECT_EQ(Puts(), want);
    ASSERT_EQ(out.LightCount, 4);
    EXPECT_EQ(out.LightList[4].X, 580);
    EXPECT_EQ(out.LightList[4].Y, 480);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(out.LightList[k].Intensity, 3.0);
  }
}

TEST_F(EntryTest, LetterAreasAreStrictOnAllSides) {
  struct Case {
    int x, y;
    int letter;  // -1: none
  };
  // Letter k reacts for x strictly between 95 + 20k and 115 + 20k and y strictly between 360 and
  // 380. So 115 belongs to neither A nor B, and N (k = 13) starts at 356.
  const std::vector<Case> cases = {
      {95, 370, -1},  {96, 370, 0},   {114, 370, 0},  {115, 370, -1}, {116, 370, 1},
      {105, 360, -1}, {105, 361, 0},  {105, 379, 0},  {105, 380, -1}, {596, 370, 25},
      {614, 370, 25}, {615, 370, -1}, {355, 370, -1}, {356, 370, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    EnterWith(1);
    // Takes the place as settled, so the screen goes on to the letters without inserting a result.
    g->EntryPlaceFixed = true;
    Pointer(c.x, c.y);
    g->Clicked = true;
    ClearTextLayer(out);
    HighscoreEntryScreen(*g, out);
    const std::vector<Put> all = Puts();
    // The last put is GAME OVER and the 26 before it are the letters, hence the range from 27
    // before the end to 1 before it.
    const std::vector<Put> letters(all.end() - 27, all.end() - 1);
    EXPECT_EQ(letters, Letters(c.letter));
    EXPECT_EQ(g->EntryName, c.letter < 0 ? "" : std::string(1, static_cast<char>('A' + c.letter)));
    EXPECT_EQ(g->EntryNameLength(), c.letter < 0 ? 0 : 1);
  }
}

TEST_F(EntryTest, SevenLettersAtMostThenNeuAndEnterStoreTheDash) {
  Table({500, 400, 300, 200, 100});
  EnterWith(999);
  Frame();
  // x = 105 + 20k is the middle of letter k. The eighth click, on H, is dropped because the name
  // is full at seven.
  for (int k = 0; k < 8; ++k) ClickAt(105 + 20 * k, 370);  // A..H
  EXPECT_EQ(g->EntryName, "ABCDEFG");
  EXPECT_EQ(g->EntryNameLength(), 7);
  Frame();
  EXPECT_NE(FindPut("NAME: ABCDEFG"), nullptr);

  HoldOn(kNeu);
  Frame();
  EXPECT_EQ(g->EntryName, "");
  EXPECT_EQ(g->EntryNameLength(), 0);
  g->LeftDown = false;
  ClickAt(125, 370);  // B: letters can be typed again
  EXPECT_EQ(g->EntryName, "B");
  HoldOn(kNeu);
  Frame();

  // NEU has emptied the name again, so ENTER stores a dash in its stead and still keeps the 999
  // points.
  HoldOn(kEnter);
  Frame();
  EXPECT_EQ(g->Scores.WinnerName[3][1], "-");
  EXPECT_EQ(g->Scores.WinnerPoints[3][1], 999);
  EXPECT_EQ(g->EntryName, "-");
  EXPECT_EQ(g->EntryNameLength(), 0) << "the stand-in for no name is no letter";
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->EntryPlace, 0);
  EXPECT_FALSE(g->EntryPlaceFixed);
  EXPECT_EQ(g->Points, 0);
  const std::string file = FileBytes();
  ASSERT_EQ(file.size(), 976u);
  EXPECT_EQ(file.substr(0, 2), std::string("\x01-", 2));
}

TEST_F(EntryTest, EnterStoresTheNameAndHeldDownWritesOnce) {
  Table({500, 400, 300, 200, 100});
  EnterWith(420);
  Frame();
  for (int x : {105, 385, 105}) ClickAt(x, 370);  // A, O, A
  HoldOn(kEnter);
  Frame();
  EXPECT_EQ(g->Scores.WinnerName[3][2], "AOA");
  EXPECT_EQ(g->Scores.WinnerPoints[3][2], 420);
  EXPECT_EQ(g->Scores.WinnerName[3][3], "B");
  ScoreTable back;
  EXPECT_EQ(scores.Load(back), "");
  EXPECT_EQ(back.WinnerName[3][2], "AOA");
  EXPECT_EQ(back.WinnerPoints[3][2], 420);

  // Empties the store, so that a second save would show up as bytes being there again.
  scores.bytes.reset();
  for (int i = 0; i < 5; ++i) {
    HoldOn(kEnter);  // as if the button were still down
    Frame();
  }
  EXPECT_FALSE(scores.bytes) << "ENTER acted again";
}

TEST_F(EntryTest, EnterHeldAsTheGameEndsStoresTheResultOnceItHasItsPlace) {
  Table({500, 400, 300, 200, 100});
  g->GameRunning = true;
  g->GameOver = true;
  g->Points = 999;
  HoldOn(kEnter);
  Frame();  // the game over hands over to the entry screen; ENTER is pressed in the same frame
  EXPECT_EQ(g->ScreenState, 4);
  EXPECT_FALSE(scores.bytes) << "stored before it had a place";
  // Holds ENTER again: now the result gets its place, the press counts and the frame stores it.
  HoldOn(kEnter);
  Frame();
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->Scores.WinnerPoints[3][1], 999);
  EXPECT_EQ(g->Scores.WinnerName[3][1], "-");
  EXPECT_EQ(g->Scores.WinnerPoints[3][2], 500);
}

// Typed keys reach the entry screen through the input events, as the window and scripts deliver
// them: the grid's letters as their clicks, Backspace as NEU, Enter as ENTER; the rest nothing.
TEST_F(EntryTest, TypedKeysDoWhatTheirButtonsAndLettersDo) {
  // Delivers all the keys before one single frame, so a string stands for keys typed within one
  // tick.
  auto Type = [&](const std::string& keys) {
    for (char key : keys) {
      InputEvent e;
      e.kind = InputEvent::Kind::Key;
      e.key = key;
      DeliverInputEvent(*g, e);
    }
    Frame();
  };
  Table({500, 400, 300, 200, 100});
  EnterWith(420);
  Pointer(0, 0);
  Type("Q");
  EXPECT_EQ(g->EntryName, "Q") << "a key on the screen's first frame waits for its result";
  // Q already fills one of the seven places, so A to F fit and G and H are dropped.
  Type("ABCDEFGH");  // in one tick: the eighth letter is one too many, as the eighth click is
  EXPECT_EQ(g->EntryName, "QABCDEF");
  Type("\b");
  EXPECT_EQ(g->EntryName, "");
  Type("12");
  EXPECT_EQ(g->EntryName, "") << "digits are not in the grid";
  Type("RUX\r");
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->Scores.WinnerName[3][2], "RUX");
  EXPECT_EQ(g->Scores.WinnerPoints[3][2], 420);
  ScoreTable back;
  EXPECT_EQ(scores.Load(back), "");
  EXPECT_EQ(back.WinnerName[3][2], "RUX");
  scores.bytes.reset();
  const std::string name = g->EntryName;
  Type("AB\r");
  EXPECT_EQ(g->EntryName, name) << "keys on another screen do nothing";
  EXPECT_FALSE(scores.bytes);
  EXPECT_EQ(g->TypedKeys, "") << "used up by the frame";
}

}  // namespace
}  // namespace mx
