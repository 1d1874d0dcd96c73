// The help and info screens: their layout, font kinds and lights, the game standing still under
// them, and which routine each screen state runs.
#include "screens/help_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/text_layer.h"
#include "core/texts.h"
#include "screens/run_screen.h"
#include "screens_fixture.h"

namespace mx {
namespace {

using testing::Put;
using testing::ScreensTest;

// Runs the help and info screens straight on the fixture's world and compares the texts and lights
// they leave in the frame with fixed positions, font kinds and wordings. Two tests go further out:
// one hands RunScreen different values of ScreenState to see which text comes first, the other
// runs whole frames to see the row countdown stop and go on. Texts are read back in the order they
// were put, and a test that draws twice empties them in between, since they would otherwise pile
// up.
void ExpectCornerLights(const FrameOut& frame, double factor) {
  ASSERT_EQ(frame.LightCount, 4);
  // Entry 0 is padding. The lights are counted from 1, so k = 1 to 4 reads the light list and both
  // arrays with the same index.
  const int xs[] = {0, 40, 660, 40, 660};
  const int ys[] = {0, 40, 40, 560, 560};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(frame.LightList[k].X, xs[k]);
    EXPECT_EQ(frame.LightList[k].Y, ys[k]);
    EXPECT_DOUBLE_EQ(frame.LightList[k].Intensity, factor);
  }
}

// Tells whether the put's font has a glyph for all its characters; GlyphFor gives 0 for a missing
// one, and a blank needs none. The characters are taken as unsigned char so that an umlaut such as
// \xD6 is looked up as 214 and not as a negative number.
bool Drawable(const Put& p) {
  for (unsigned char ch : p.text) {
    if (ch != ' ' && GlyphFor(p.kind, ch) == 0) return false;
  }
  return true;
}

TEST_F(ScreensTest, HelpHasItsTitleAndFortyEightLines) {
  HelpScreen(*g, out);
  ExpectCornerLights(out, 1.3);
  const std::vector<Put> got = Puts();
  ASSERT_EQ(got.size(), 49u);
  EXPECT_EQ(got[0], (Put{480, 60, 2, 0, "HILFE"}));
  for (int i = 0; i < 48; ++i) {
    // Line i is put i + 1 because the title comes first. The lines stand 10 apart, from y = 60 for
    // i = 0 to y = 530 for i = 47.
    const Put& line = got[i + 1];
    const int y = 60 + 10 * i;
    const bool heading = y == 60 || y == 200 || y == 240 || y == 280;
    EXPECT_EQ(line.x, 90) << y;
    EXPECT_EQ(line.y, y);
    EXPECT_EQ(line.kind, heading ? 7 : 1) << line.text;
    EXPECT_EQ(line.brightness, 0);
  }
  // The lines the eye skips over: typos, doubled words, blanks at either end.
  const std::map<int, std::string> exact = {
      {60, "DIE KN\xD6PFE:"},
      {80, "DER NEU  -KNOPF: -NUR BEI EINTRAG IN DIE SIEGERTABELLE N\xD6TIG"},
      {120, "DER ENDE -KNOPF: -BEENDET DAS AKTUELLE SPIEL MIT <GAME OVER> "},
      {160, "                  (GRATULIERE, DEN HABEN SIE BEREITS GEFUNDEN)"},
      {180, "DER SOUND-KNOPF: -R. MAUSTASTE: LEISER,  L. MAUSTASTE: LAUTER"},
      {200, "DAS SPIELARTEN-MEN\xDC:"},
      {250, "...BEFINDET SICH RECHTS UNTEN. SIE ZEIGT DIE ZUR GEW\xC4HLTEN SPIEL- "},
      {300, "PLATZIEREN SIE DIESE STEINE DANN MIT MIT DER MAUS AUF DEN OBEREN,"},
      {340, "DIE STEINE HABEN UNTERSCHIEDLICHE FARBEN. "},
      {380, "AUCH DIE FELDER DES SPIELFELDES HABEN UNTERSCHIELDICHE FARBEN."},
      {400, "FELD AUF DEM ER LIEGT, DANN GIBT ES DOPPELT SOVOELE PUNKTE DAF\xDCR."},
      {410, "DAS STEINELAGER:"},
      {450, "STEINEN GEF\xDCLLT UND DER COUNTDOWN EINER ANDEREN REIHE BEGINNT. "},
      {530, "LOHNUNG DAF\xDCR IST, DAS DIE REIHEN IMMER SCHNELLER VOLL SIND."},
  };
  // Turns y back into an index: y = 200 gives (200 - 60) / 10 + 1 = 15, after the title and
  // fourteen lines.
  for (const auto& [y, text] : exact) EXPECT_EQ(got[(y - 60) / 10 + 1].text, text);
}

TEST_F(ScreensTest, InfoHasNineteenLinesInTheirFontKinds) {
  InfoScreen(*g, out);
  ExpectCornerLights(out, 1.5);
  const std::vector<Put> got = Puts();
  const std::vector<std::pair<int, int>> layout = {
      {60, 2},  {100, 2}, {160, 2}, {180, 2}, {200, 4}, {220, 2}, {240, 2},
      {260, 4}, {280, 2}, {300, 2}, {320, 4}, {340, 2}, {360, 2}, {380, 4},
      {400, 2}, {440, 2}, {460, 4}, {480, 2}, {500, 4},
  };
  // Stops here on a wrong count, as the loop and the fixed indices below could read past the end
  // of got.
  ASSERT_EQ(got.size(), layout.size());
  for (size_t k = 0; k < layout.size(); ++k) {
    SCOPED_TRACE(got[k].text);
    EXPECT_EQ(got[k].x, 90);
    EXPECT_EQ(got[k].y, layout[k].first);
    EXPECT_EQ(got[k].kind, layout[k].second);
    EXPECT_EQ(got[k].brightness, 0);
    EXPECT_TRUE(Drawable(got[k])) << "a character without a glyph";
  }
  EXPECT_EQ(got[0].text, "MIRALUX3 VERSION 1.0");
  EXPECT_NE(got[1].text.find("2026"), std::string::npos);
  EXPECT_EQ(got[15].text, "ALLES BEI:");
  EXPECT_EQ(got[17].text, "KONTAKT:");
  // The first twelve characters must be eleven blanks and then something else; twelve blanks would
  // give npos and fail.
  for (size_t k : {16, 18}) {
    EXPECT_EQ(got[k].text.substr(0, 12).find_first_not_of(' '), 11u) << "indented by eleven";
  }
}

// On the web page the info screen tells of the page's keys, touch and sharing, in the places
// and fonts of the desktop's lines, with no command-line option or desktop folder in it.
TEST_F(ScreensTest, InfoOnThePageSpeaksOfThePage) {
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    g->Lang = language;
    size_t widest_desktop = 0;
    for (int i = 0; i < kInfoLines; ++i) {
      widest_desktop = std::max(widest_desktop, InfoLine(language, i).size());
    }
    // Both drawings start from an empty frame; without this the second would also hold the texts
    // of the first and the counts would differ.
    out = FrameOut{};
    g->OnPage = false;
    InfoScreen(*g, out);
    const std::vector<Put> desktop = Puts();
    out = FrameOut{};
    g->OnPage = true;
    InfoScreen(*g, out);
    const std::vector<Put> page = Puts();
    ASSERT_EQ(page.size(), desktop.size());
    for (size_t k = 0; k < page.size(); ++k) {
      SCOPED_TRACE(page[k].text);
      EXPECT_EQ(page[k].y, desktop[k].y);
      EXPECT_EQ(page[k].kind, desktop[k].kind);
      EXPECT_TRUE(Drawable(page[k])) << "a character without a glyph";
      EXPECT_LE(page[k].text.size(), widest_desktop) << "wider than the desktop's lines";
      for (const char* desktop_only : {"--", "F12", ".LOCAL", ".CONFIG"}) {
        EXPECT_EQ(page[k].text.find(desktop_only), std::string::npos);
      }
    }
    EXPECT_EQ(page[0].text, desktop[0].text);
  }
}

TEST_F(ScreensTest, EachScreenStateRunsItsOwnRoutine) {
  // Ten points beat the fixture's winners, who have none, so state 4 announces first place.
  g->Points = 10;
  const std::vector<std::pair<int, const char*>> cases = {
      {1, "STEINELAGER"},
      {2, "HILFE"},
      {3, "MIRALUX3 VERSION 1.0"},
      {4, "HIGHSCORE - NEUER 1. PLATZ !"},
      {0, nullptr},
      {5, nullptr},
  };
  for (const auto& [state, first] : cases) {
    SCOPED_TRACE(state);
    g->ScreenState = state;
    g->EntryPlaceFixed = false;
    ClearTextLayer(out);
    RunScreen(*g, out);
    if (first == nullptr) {
      EXPECT_TRUE(out.TextsPut.empty());
    } else {
      ASSERT_FALSE(out.TextsPut.empty());
      EXPECT_EQ(out.TextsPut[0].text, first);
    }
  }
}

TEST_F(ScreensTest, TheGameStandsStillUnderHelpAndInfo) {
  g->GameRunning = true;
  Frames(5);
  const int countdown = g->RowCountdown[g->ActiveRow];
  for (int screen : {2, 3}) {
    g->ScreenState = screen;
    Frames(20);
    EXPECT_EQ(g->RowCountdown[g->ActiveRow], countdown) << screen;
  }
  // Back on the board the countdown must lose 3 in 3 frames, which shows that the equal readings
  // above came from the screens and not from a row that was standing still anyway.
  g->ScreenState = 1;
  Frames(3);
  EXPECT_EQ(g->RowCountdown[g->ActiveRow], countdown - 3);
}

}  // namespace
}  // namespace mx
