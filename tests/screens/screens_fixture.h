// A game on the board of game type 3 as the loading tick leaves it, its winners in memory, and
// frames run by the game's own frame driver.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/object_step.h"
#include "driven_game.h"
#include "rules/build_board.h"
#include "screens/score_file.h"
#include "screens/side_panel.h"

namespace mx::testing {

struct Put {
  int x, y, kind, brightness;
  std::string text;
  bool operator==(const Put&) const = default;
};

inline void PrintTo(const Put& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ", kind " << p.kind << ", bright " << p.brightness << ", \""
      << p.text << "\")";
}

class ScreensTest : public ::testing::Test, public DrivenGame {
 public:
  void SetUp() override {
    g->SoundOn = true;
    g->Volume = 35000;
    g->Brightness = 25000;
    g->GameType = 3;
    g->Random.Seed(7);
    for (int t = 1; t <= kGameTypes; ++t) {
      for (int p = 1; p <= kPlaces; ++p) g->Scores.WinnerName[t][p] = UnnamedWinner();
    }
    BuildBoard(*g);
    StepObjects(*g, out);  // the buttons' sizes, which their hit test uses
  }

  // The side panel alone, a menu choice carried out as the frame does it.
  void SidePanel() {
    driver.CarryOut(DrawLabelsAndMenu(*g, out));
    DrawWinnersAndTitle(*g, out);
  }

  // The action of the button in `slot`, with its effects, as a press in the object walk runs it.
  void Press(int slot) { driver.PressButton(slot); }

  void Pointer(int x, int y) {
    g->MouseX = x;
    g->MouseY = y;
  }

  // The pointer on the button of `slot` with the given mouse buttons held.
  void HoldOn(int slot, bool left = true, bool right = false) {
    Pointer(g->Objects.PosX[slot], g->Objects.PosY[slot]);
    g->LeftDown = left;
    g->RightDown = right;
  }

  std::vector<Put> Puts() const {
    std::vector<Put> out;
    for (const mx::TextPut& t : DrivenGame::out.TextsPut)
      out.push_back({t.x, t.y, t.kind, t.brightness, t.text});
    return out;
  }

  int CountPuts(const std::string& text) const { return CountTexts(text); }

  const mx::TextPut* FindPut(const std::string& text) const { return FindText(text); }

  // The winners file as the game would have written it, empty when none was written.
  std::string FileBytes() const { return scores.bytes.value_or(""); }
};

}  // namespace mx::testing
