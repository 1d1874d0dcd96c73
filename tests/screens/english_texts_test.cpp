// Every English line stands where its German line stands, in the same font, fits the room the
// German line stands in and uses only glyphs the fonts have; and the language changes no rule.
// The golden scripts are played side by side in both languages, so the check sees each line as
// the real game puts it, and a last check makes sure every line of the table was among them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_script.h"
#include "app/state_dump.h"
#include "core/input.h"
#include "core/text_layer.h"
#include "core/texts.h"
#include "driven_game.h"
#include "render/overlay.h"
#include "rules/console.h"

namespace mx {
namespace {

// The dark frame around the board and the side panel's boxes; a button's label keeps to its
// button.
constexpr int kFrameRight = 592;
constexpr int kPanelLeft = 620;
constexpr int kPanelRight = 790;
constexpr int kButtonHalf = 24;

struct Room {
  int left, right;
};

int RightEdge(const TextPut& t) {
  const FontKindInfo font = FontKindOf(t.kind);
  return t.x + font.advance * static_cast<int>(t.text.size()) + font.glyph_size;
}

// The buttons stand still, so their own places tell them even in a tick that removed them.
const ButtonSpec* LabelledButton(const TextPut& german) {
  for (const ButtonSpec& b : ConsoleButtons()) {
    if (german.text == Text(Language::kGerman, b.label) && german.y == b.y + b.label_dy) return &b;
  }
  return nullptr;
}

Room RoomOf(const TextPut& german) {
  if (const ButtonSpec* b = LabelledButton(german)) {
    const int centre = b->x;
    return {centre - kButtonHalf, centre + kButtonHalf};
  }
  if (german.x >= kPanelLeft) return {kPanelLeft, kPanelRight};
  return {0, kFrameRight};
}

// The inked box of a text, its leading and trailing blanks left out.
struct Box {
  int left, right, top, bottom;
  bool Meets(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

Box BoxOf(const TextPut& t) {
  const FontKindInfo font = FontKindOf(t.kind);
  const size_t first = t.text.find_first_not_of(' ');
  if (first == std::string::npos) return {0, 0, 0, 0};
  const size_t last = t.text.find_last_not_of(' ');
  const int left = t.x + font.advance * static_cast<int>(first + 1);
  const int right = t.x + font.advance * static_cast<int>(last + 1) + font.glyph_size;
  return {left, right, t.y, t.y + font.glyph_size};
}

// The rules' state: the dump without what only the words change.
nlohmann::json RulesState(const World& g, const FrameOut& out) {
  nlohmann::json state = DumpState(g, out);
  for (const char* words : {"FloatingTexts", "TextCells", "Texts", "TextCount"}) state.erase(words);
  return state;
}

struct Case {
  std::string name;
  InputScript script;
  int frames = 0;
};

std::vector<Case> GoldenCases() {
  std::vector<Case> cases;
  for (const auto& entry :
       std::filesystem::directory_iterator(MX_SOURCE_DIR "/tests/golden/cases")) {
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    Case c;
    c.name = entry.path().stem().string();
    const std::string body = text.str();
    constexpr std::string_view kFrames = "# frames ";
    const size_t at = body.find(kFrames);
    if (at == std::string::npos) continue;
    c.frames = std::stoi(body.substr(at + kFrames.size()));
    std::string error;
    EXPECT_TRUE(ParseInputScript(body, c.name, c.script, error)) << error;
    cases.push_back(std::move(c));
  }
  return cases;
}

class EnglishTexts : public ::testing::Test {
 protected:
  static std::unique_ptr<testing::DrivenGame> Game(uint64_t seed, Language language) {
    auto game = std::make_unique<testing::DrivenGame>(testing::DrivenGame::FromStart{seed});
    game->run->settings.DrawPictures = false;
    game->g->Lang = language;
    return game;
  }

  // Compares one tick's texts; returns false once they part, so a case stops at its first fault.
  bool SameTick(const testing::DrivenGame& de, const testing::DrivenGame& en) {
    if (de.out.TextsPut.size() != en.out.TextsPut.size()) {
      ADD_FAILURE() << "tick " << de.g->FrameCount << ": " << de.out.TextsPut.size()
                    << " German texts, " << en.out.TextsPut.size() << " English";
      return false;
    }
    for (size_t i = 0; i < de.out.TextsPut.size(); ++i) {
      const TextPut& german = de.out.TextsPut[i];
      const TextPut& english = en.out.TextsPut[i];
      seen_.insert(english.text);
      if (english.text == german.text && english.x == german.x) continue;
      SCOPED_TRACE("tick " + std::to_string(de.g->FrameCount) + " \"" + english.text + "\"");
      EXPECT_EQ(english.y, german.y);
      EXPECT_EQ(english.kind, german.kind);
      EXPECT_EQ(english.brightness, german.brightness);
      if (LabelledButton(german)) {
        // A label keeps its German label's centre.
        EXPECT_EQ(2 * english.x + FontKindOf(english.kind).advance * english.text.size(),
                  2 * german.x + FontKindOf(german.kind).advance * german.text.size());
      } else {
        EXPECT_EQ(english.x, german.x);
      }
      const Room room = RoomOf(german);
      EXPECT_GE(english.x + FontKindOf(english.kind).advance, room.left);
      EXPECT_LE(RightEdge(english), room.right);
      for (const char ch : english.text) {
        if (ch == ' ') continue;  // a blank is an empty cell in every font
        EXPECT_NE(GlyphFor(english.kind, static_cast<unsigned char>(ch)), 0)
            << "no glyph for '" << ch << "'";
      }
      // It covers no text that its German line left free.
      for (size_t j = 0; j < en.out.TextsPut.size(); ++j) {
        if (j == i || !BoxOf(english).Meets(BoxOf(en.out.TextsPut[j]))) continue;
        EXPECT_TRUE(BoxOf(german).Meets(BoxOf(de.out.TextsPut[j])))
            << "covers \"" << en.out.TextsPut[j].text << "\"";
      }
      if (HasFailure()) return false;
    }
    return true;
  }

  void Play(const Case& c) {
    SCOPED_TRACE(c.name);
    const uint64_t seed = c.script.seed.value_or(0);
    auto de = Game(seed, Language::kGerman);
    auto en = Game(seed, Language::kEnglish);
    size_t next = 0;
    for (int t = 0; t < c.frames; ++t) {
      for (; next < c.script.events.size() && c.script.events[next].tick == t; ++next) {
        DeliverInputEvent(*de->g, c.script.events[next]);
        DeliverInputEvent(*en->g, c.script.events[next]);
      }
      de->Tick();
      en->Tick();
      if (!SameTick(*de, *en)) return;
      if (t % 50 == 0 || t + 1 == c.frames) {
        ASSERT_EQ(RulesState(*de->g, de->out), RulesState(*en->g, en->out)) << "tick " << t;
      }
    }
  }

  // Lines the golden scripts never show: the entry of a place below the first.
  void PlaySecondPlace() {
    Case c;
    c.name = "second place";
    std::string error;
    ASSERT_TRUE(ParseInputScript("seed 8\n15 move 51 200\n20 down left\n21 up left\n", c.name,
                                 c.script, error))
        << error;
    auto de = Game(8, Language::kGerman);
    auto en = Game(8, Language::kEnglish);
    for (int t = 0; t < 12; ++t) {
      de->Tick();
      en->Tick();
    }
    for (auto* game : {de.get(), en.get()}) {
      game->g->Scores.WinnerPoints[3] = {0, 1000000, 1, 1, 1, 1};
      game->g->Points = 40;
      game->g->GameOver = true;
      game->g->GameRunning = true;
    }
    for (int t = 0; t < 3; ++t) {
      de->Tick();
      en->Tick();
      ASSERT_TRUE(SameTick(*de, *en));
    }
    EXPECT_EQ(en->g->EntryPlace, 2) << en->g->ScreenState << " " << en->g->GameType;
  }

  // The window's notes, centred on the play area: each English line centred where its German
  // line is, in its font, inside the play area, with glyphs the font has.
  void CheckNotes() {
    for (Overlay overlay : {Overlay::kPause, Overlay::kReplayPause, Overlay::kShotSaved}) {
      auto de = std::make_unique<FrameOut>();
      auto en = std::make_unique<FrameOut>();
      PutOverlayTexts(*de, overlay, Language::kGerman);
      PutOverlayTexts(*en, overlay, Language::kEnglish);
      ASSERT_EQ(de->TextsPut.size(), en->TextsPut.size());
      for (size_t i = 0; i < en->TextsPut.size(); ++i) {
        const TextPut& german = de->TextsPut[i];
        const TextPut& english = en->TextsPut[i];
        SCOPED_TRACE(english.text);
        seen_.insert(english.text);
        EXPECT_EQ(english.y, german.y);
        EXPECT_EQ(english.kind, german.kind);
        const int advance = FontKindOf(english.kind).advance;
        EXPECT_LE(std::abs(2 * english.x + advance * int(english.text.size()) -
                           (2 * german.x + advance * int(german.text.size()))),
                  advance);
        const Box box = BoxOf(english);
        EXPECT_GE(box.left, kPlayArea.left);
        EXPECT_LE(box.right, kPlayArea.right);
        for (const char ch : english.text) {
          if (ch == ' ') continue;
          EXPECT_NE(GlyphFor(english.kind, static_cast<unsigned char>(ch)), 0) << ch;
        }
      }
    }
  }

  std::set<std::string> seen_;
};

TEST_F(EnglishTexts, EveryLineKeepsItsPlaceFitsAndHasItsGlyphsWithTheRulesUnchanged) {
  const std::vector<Case> cases = GoldenCases();
  ASSERT_GE(cases.size(), 10u);
  for (const Case& c : cases) Play(c);
  PlaySecondPlace();
  CheckNotes();

  // Every line of the English table was shown and checked above; a number's place ('#') and a
  // typed name follow the text, so a line counts as shown when a put text starts with it.
  auto shown = [&](std::string_view line) {
    const std::string head(line.substr(0, line.find('#')));
    for (const std::string& text : seen_) {
      if (text.starts_with(head)) return true;
    }
    return false;
  };
  for (int k = 0; k < kTextKeys; ++k) {
    EXPECT_TRUE(shown(Text(Language::kEnglish, static_cast<TextKey>(k)))) << "key " << k;
  }
  for (int i = 0; i < kHelpLines; ++i) EXPECT_TRUE(shown(HelpLine(Language::kEnglish, i))) << i;
  for (int i = 0; i < kInfoLines; ++i) EXPECT_TRUE(shown(InfoLine(Language::kEnglish, i))) << i;
}

TEST(Languages, CodesNameTheTablesAndGermanIsTheStart) {
  EXPECT_EQ(World{}.Lang, Language::kGerman);
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  }
  EXPECT_EQ(LanguageFromCode("fr"), std::nullopt);
  EXPECT_EQ(LanguageFromCode("EN"), std::nullopt);
  EXPECT_EQ(TextWith(Language::kGerman, kSecuredPlace, 3), "PLATZ 3");
  EXPECT_EQ(TextWith(Language::kEnglish, kEntryTitle, 2), "NEW HIGH SCORE - PLACE 2 !");
}

}  // namespace
}  // namespace mx
