// A game on the board of game type 3 as the loading tick leaves it, its score file in a scratch
// folder, and frames run in the tick's own order (without drawing).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/floor.h"
#include "display/object_step.h"
#include "display/sound_cues.h"
#include "display/text_layer.h"
#include "platform/platform.h"
#include "platform/temp_dir.h"
#include "rules/build_board.h"
#include "rules/carrying.h"
#include "screens/run_screen.h"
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

class ScreensTest : public TempDirTest {
 public:
  void SetUp() override {
    TempDirTest::SetUp();
    g->ScoreFilePath = PathOf("vodid.dat");
    g->SoundOn = true;
    g->Volume = 35000;
    g->Brightness = 25000;
    g->GameType = 3;
    g->Random.Seed(7);
    for (int t = 1; t <= kGameTypes; ++t) {
      for (int p = 1; p <= kPlaces; ++p) g->Scores.WinnerName[t][p] = UnnamedWinner();
    }
    BuildBoard(*g);
    StepObjects(*g, nullptr);  // the buttons' sizes, which their hit test uses
  }

  // One game frame in the tick's order, minus the drawing.
  void Frame() {
    g->SpawnCursor = kSlotCount;
    ClearTextLayer(*g);
    g->LightCount = 0;
    RunScreen(*g);
    DrawSidePanel(*g);
    if (g->ScreenState == 1) UpdateCarriedStones(*g);
    StepObjects(*g, ButtonAction);
    g->Clicked = false;
    StepScreenShake(*g);
    PlaySoundCues(*g, platform);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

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
    for (const TextPut& t : g->TextsPut) out.push_back({t.x, t.y, t.kind, t.brightness, t.text});
    return out;
  }

  int CountPuts(const std::string& text) const {
    return static_cast<int>(std::count_if(g->TextsPut.begin(), g->TextsPut.end(),
                                          [&](const TextPut& t) { return t.text == text; }));
  }

  const TextPut* FindPut(const std::string& text) const {
    for (const TextPut& t : g->TextsPut) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }

  std::string FileBytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
  HeadlessPlatform platform;
};

}  // namespace mx::testing
