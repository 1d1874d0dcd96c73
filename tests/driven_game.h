// A game run through the same frame driver the game uses, with its winners kept in memory and
// its messages collected, so a test sees exactly the frame order of the real game.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "app/frame_driver.h"
#include "platform/platform.h"

namespace mx::testing {

class DrivenGame {
 public:
  // Past the loading tick: Frame() runs game frames without loading anything.
  DrivenGame() { g->FrameCount = kLoadingTick + 1; }

  // From the first tick, as the program starts: the loading tick reads the generated pictures.
  struct FromStart {
    uint64_t seed;
  };
  explicit DrivenGame(FromStart start) {
    run->settings.ResourceDir = MX_BUILD_DIR "/res";
    run->settings.Seed = start.seed;
  }

  // The next tick, whatever it is (warm-up, loading or game frame).
  TickResult Tick() { return driver.Tick(platform); }

  // One whole tick of a game frame: screens, rules, objects, the picture (of whatever pictures
  // are loaded, none unless a test loads them) and the sound cues.
  void Frame() { driver.Tick(platform); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  bool HasText(const std::string& text) const { return FindText(text) != nullptr; }

  const mx::TextPut* FindText(const std::string& text) const {
    for (const mx::TextPut& t : out.TextsPut) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }

  int CountTexts(const std::string& text) const {
    return static_cast<int>(std::count_if(out.TextsPut.begin(), out.TextsPut.end(),
                                          [&](const mx::TextPut& t) { return t.text == text; }));
  }

  bool CuePlayed(int cue) const {
    return std::any_of(out.SoundsPlayed.begin(), out.SoundsPlayed.end(),
                       [&](const SoundPlayed& s) { return s.cue == cue; });
  }

  std::unique_ptr<GameRun> run = std::make_unique<GameRun>();
  World* const g = &run->world;
  FrameOut& out = run->frame;
  MemoryScoreStore scores;
  CollectedMessages messages;
  HeadlessPlatform platform;
  FrameDriver driver{*run, scores, messages};
};

}  // namespace mx::testing
