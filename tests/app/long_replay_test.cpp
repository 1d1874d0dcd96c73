// A long seeded game replayed from an input script through the real tick: a hand-played opening
// that makes a drop wait for a sliding stone, then the computer player keeping the storage empty
// well past the first two refill bonuses. The script is recorded once, written out as text,
// parsed back and replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "driven_game.h"
#include "player/computer_player.h"
#include "rules/board_objects.h"

namespace mx {
namespace {

// Seed 8 fills storage rows 1..4 (top to bottom) with colours (2 2 6), (2 2 3), (4 3 2) and
// (3 4 4). Column T (top field (157, 426), fields below at 450, 474, 498) and its left neighbour
// column N (top field (136, 414), fields 438, 462, 486) are used:
//   563 row 1 dropped onto T: rests as 2, 2, 6 on 450, 474, 498.
//   573 row 2 dropped onto T: only its bottom stone (3) fits and lands on the top field.
//   583 row 3 dropped onto N: slides to 438, 462, 486; the 2 on 486 touches the 2 on 474.
//   584 row 4 taken with the button still held, 585 held over T: the three 2s explode while the
//       3 still lies on the top field, which refuses the drop; in 586 the 3 slides onto 450 with
//       474 empty beneath it, still falling, and the drop is refused again; in 587 it has moved
//       on to 474 and the stack's two lower stones land on the top field and 450.
constexpr const char* kOpening = R"(seed 8
15 move 51 200
20 down left
21 up left
560 move 150 132
561 down left
562 up left
562 move 157 426
563 down left
564 up left
570 move 180 132
571 down left
572 up left
572 move 157 426
573 down left
574 up left
580 move 210 132
581 down left
582 up left
582 move 136 414
583 down left
584 move 240 132
585 move 157 426
588 up left
)";

constexpr int kPlayerFrom = 590;
constexpr int kExplosion = 585, kRefused = 586, kLanded = 587;
constexpr int kTopX = 157, kTopY = 426;

// Shrink step n (from 1) comes in game frame 101 + 201 (n - 1); bonus k at step 10 k + 1.
constexpr int ShrinkFrame(int step) {
  return 101 + 201 * (step - 1);
}
constexpr int kBonus1 = ShrinkFrame(11), kBonus2 = ShrinkFrame(21);
constexpr int kLastFrame = kBonus2 + 5;

const std::string kBonusText = " AUFF\xDCLLBONUS";

struct Frame {
  int countdown_start = 0, active_row = 0, points = 0, placed = 0, kills = 0;
  std::array<int32_t, kStorageRows + 1> row_countdown{};
  std::array<bool, kStorageRows + 1> row_full{};
  std::array<int32_t, 4> carried{};
  std::array<int, 4> column{}, column_colour{};  // stones on T's fields, top field first
  int top_variant = 0;
  std::vector<TextPut> texts;
  std::vector<SoundPlayed> sounds;
  std::vector<FloatingText> new_floats;  // added in this frame
  int mouse_x = 0, mouse_y = 0;
  bool left_down = false, running = false, over = false;
};

std::unique_ptr<testing::DrivenGame> NewGame(uint64_t seed) {
  return std::make_unique<testing::DrivenGame>(testing::DrivenGame::FromStart{seed});
}

InputScript Parse(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, "long.txt", script, error)) << error;
  return script;
}

std::array<int, 4> ColumnFields(const World& g) {
  const ObjectTable& o = g.Objects;
  std::array<int, 4> fields{};
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsTopField(o, s) && o.PosX[s] == kTopX && o.PosY[s] == kTopY) fields[0] = s;
  }
  for (int k = 1; k < 4 && fields[k - 1] > 0; ++k) fields[k] = o.Neighbours[fields[k - 1]][1];
  return fields;
}

Frame Capture(const World& g, const FrameOut& out, const std::array<int, 4>& fields) {
  const ObjectTable& o = g.Objects;
  Frame f;
  f.countdown_start = g.CountdownStart;
  f.active_row = g.ActiveRow;
  f.points = g.Points;
  f.placed = g.StonesPlaced;
  f.kills = g.Kills;
  f.row_countdown = g.RowCountdown;
  f.carried = g.Carried;
  f.texts = out.TextsPut;
  f.sounds = out.SoundsPlayed;
  f.mouse_x = g.MouseX;
  f.mouse_y = g.MouseY;
  f.left_down = g.LeftDown;
  f.running = g.GameRunning;
  f.over = g.GameOver;
  for (int r = 1; r <= kStorageRows; ++r) f.row_full[r] = g.Storage[r][1] > 0;
  for (int k = 0; k < 4; ++k) {
    f.column[k] = fields[k] > 0 ? o.HeldStone[fields[k]] : -1;
    f.column_colour[k] = f.column[k] > 0 ? o.Variant[f.column[k]] : 0;
  }
  f.top_variant = fields[0] > 0 ? o.Variant[fields[0]] : 0;
  for (int k = 1; k <= kFloatingTexts; ++k) {
    if (g.FloatingTexts[k].Timer == 49) f.new_floats.push_back(g.FloatingTexts[k]);
  }
  return f;
}

// Plays the opening and then lets the computer player drive; returns the whole script as text.
std::string RecordScript(int last_tick, int& final_points) {
  const InputScript opening = Parse(kOpening);
  auto game = NewGame(opening.seed.value_or(0));
  World* g = game->g;
  std::string text = "seed " + std::to_string(*opening.seed) + "\n";
  size_t next = 0;
  for (int t = 0; t <= last_tick; ++t) {
    std::vector<InputEvent> events;
    while (next < opening.events.size() && opening.events[next].tick == t) {
      events.push_back(opening.events[next++]);
    }
    if (t >= kPlayerFrom) events = ComputerPlayerEvents(*g);
    for (const InputEvent& e : events) {
      DeliverInputEvent(*g, e);
      text += FormatInputEvent(e) + "\n";
    }
    EXPECT_TRUE(game->Tick().ok);
  }
  final_points = g->Points;
  return text;
}

class LongReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const int last_tick = 20 + kLastFrame;
    script_text_ = new std::string(RecordScript(last_tick, recorded_points_));
    const InputScript script = Parse(*script_text_);
    auto game = NewGame(script.seed.value_or(0));
    World* g = game->g;
    frames_ = new std::vector<Frame>();
    std::array<int, 4> fields{};
    size_t next = 0;
    for (int t = 0; t <= last_tick; ++t) {
      while (next < script.events.size() && script.events[next].tick == t) {
        DeliverInputEvent(*g, script.events[next++]);
      }
      EXPECT_TRUE(game->Tick().ok);
      if (t == 10) fields = ColumnFields(*g);
      frames_->push_back(Capture(*g, game->out, fields));
      if (start_tick_ < 0 && g->GameRunning) start_tick_ = t;
    }
    event_count_ = static_cast<int>(script.events.size());
  }
  static void TearDownTestSuite() {
    delete frames_;
    delete script_text_;
  }

  static const Frame& AtTick(int t) { return (*frames_)[t]; }
  // Game frame n runs in the n-th tick after the one in which START was pressed.
  static const Frame& AtFrame(int n) { return AtTick(start_tick_ + n); }

  static int CountStartingWith(const Frame& f, const std::string& prefix) {
    return static_cast<int>(std::count_if(f.texts.begin(), f.texts.end(), [&](const TextPut& p) {
      return p.text.rfind(prefix, 0) == 0;
    }));
  }

  static bool Played(const Frame& f, int cue) {
    return std::any_of(f.sounds.begin(), f.sounds.end(),
                       [&](const SoundPlayed& p) { return p.cue == cue; });
  }

  // Points that the drops and explosions of frame n brought, read from their floating texts.
  static int PlayPoints(int n) {
    int points = AtFrame(n).placed - AtFrame(n - 1).placed;
    for (const FloatingText& t : AtFrame(n).new_floats) {
      if (t.FontKind != 7) continue;
      const bool doubled = t.Text.rfind("2 X ", 0) == 0;
      points += doubled ? 2 * std::stoi(t.Text.substr(4)) : std::stoi(t.Text);
    }
    return points;
  }

  static std::vector<Frame>* frames_;
  static std::string* script_text_;
  static int start_tick_, event_count_, recorded_points_;
};

std::vector<Frame>* LongReplay::frames_ = nullptr;
std::string* LongReplay::script_text_ = nullptr;
int LongReplay::start_tick_ = -1;
int LongReplay::event_count_ = 0;
int LongReplay::recorded_points_ = 0;

TEST_F(LongReplay, ScriptKeepsTheGameRunningPastTheSecondBonus) {
  ASSERT_EQ(start_tick_, 20);
  EXPECT_GT(event_count_, 200) << "the computer player's events are part of the script";
  for (int n = 1; n <= kLastFrame; ++n) {
    ASSERT_TRUE(AtFrame(n).running) << "frame " << n;
    ASSERT_FALSE(AtFrame(n).over) << "the storage ran full in game frame " << n;
  }
  EXPECT_EQ(AtFrame(kLastFrame).points, recorded_points_) << "the replay follows the recording";
}

TEST_F(LongReplay, StartValueShrinksEvery201FramesWithTheWaitingRows) {
  int step = 0;
  for (int n = 1; n <= kLastFrame; ++n) {
    if (n == ShrinkFrame(step + 1)) ++step;
    ASSERT_EQ(AtFrame(n).countdown_start, 130 - step) << "frame " << n;
  }
  ASSERT_EQ(step, 21);
  for (int k = 1; k <= 21; ++k) {
    const int n = ShrinkFrame(k);
    const Frame &before = AtFrame(n - 1), &after = AtFrame(n), &shown = AtFrame(n + 1);
    int waiting = 0;
    for (int r = 1; r <= kStorageRows; ++r) {
      if (before.row_full[r] || r == before.active_row || r == after.active_row) continue;
      ++waiting;
      EXPECT_EQ(before.row_countdown[r], 130 - k + 1) << "step " << k << " row " << r;
      EXPECT_EQ(after.row_countdown[r], 130 - k) << "step " << k << " row " << r;
      // The numbers are drawn before the play steps, so the new one shows a frame later.
      const std::string number = std::to_string(130 - k);
      EXPECT_TRUE(std::any_of(shown.texts.begin(), shown.texts.end(),
                              [&](const TextPut& p) {
                                return p.text == number && p.x == StorageRowX(r) - 20 && p.y == 180;
                              }))
          << "step " << k << " row " << r;
    }
    EXPECT_GT(waiting, 0) << "step " << k;
    if (before.active_row == after.active_row && before.row_countdown[before.active_row] > 0) {
      EXPECT_EQ(after.row_countdown[after.active_row], before.row_countdown[before.active_row] - 1)
          << "the counting row does not jump, step " << k;
    }
  }
}

TEST_F(LongReplay, RefillBonusAtShrinkSteps11And21Only) {
  struct Bonus {
    int frame, points;
  };
  for (const Bonus& b : std::vector<Bonus>{{kBonus1, 100}, {kBonus2, 200}}) {
    const Frame& f = AtFrame(b.frame);
    EXPECT_EQ(f.points - AtFrame(b.frame - 1).points, b.points + PlayPoints(b.frame))
        << "frame " << b.frame;
    EXPECT_TRUE(Played(f, 16)) << "frame " << b.frame;
    const std::string text = std::to_string(b.points) + kBonusText;
    // The text starts at (200, 160) with 50 frames to go; the floating-text step of the same
    // frame counts it down to 49 and raises it by 49 / 10 = 4 px before drawing it.
    std::vector<TextPut> puts;
    std::copy_if(f.texts.begin(), f.texts.end(), std::back_inserter(puts),
                 [&](const TextPut& p) { return p.text == text; });
    ASSERT_EQ(puts.size(), 1u) << "frame " << b.frame;
    EXPECT_EQ(puts[0].kind, 2);
    EXPECT_EQ(puts[0].x, 200);
    EXPECT_EQ(puts[0].y, 160 - 4);
  }
  // Before, between and after the two: no other bonus cue and no other bonus text appears.
  for (int n = 1; n <= kLastFrame; ++n) {
    if (n == kBonus1 || n == kBonus2) continue;
    EXPECT_FALSE(Played(AtFrame(n), 16)) << "frame " << n;
    const bool first_shown = n > kBonus1 && n < kBonus1 + 50;
    const bool second_shown = n > kBonus2;
    EXPECT_EQ(CountStartingWith(AtFrame(n), "100" + kBonusText), first_shown ? 1 : 0)
        << "frame " << n;
    EXPECT_EQ(CountStartingWith(AtFrame(n), "200" + kBonusText), second_shown ? 1 : 0)
        << "frame " << n;
  }
}

TEST_F(LongReplay, DropWaitsWhileTheStoneBelowSlides) {
  struct Moment {
    int tick;
    std::array<bool, 4> stones;  // which of T's four fields hold a stone after the frame
    bool dropped;
    int points;  // gained in the frame
  };
  const Frame& planned = AtTick(kExplosion - 1);
  ASSERT_EQ(planned.column_colour, (std::array<int, 4>{3, 2, 2, 6})) << "the opening went astray";
  ASSERT_GT(planned.carried[1], 0) << "row 4 is carried";
  EXPECT_EQ(AtTick(kExplosion).kills, planned.kills + 1);
  const std::vector<Moment> moments = {
      {kExplosion, {true, false, false, true}, false, 3 * 3},  // three 2s, none doubled
      {kRefused, {false, true, false, true}, false, 0},
      {kLanded, {true, true, true, true}, true, 2},
  };
  for (const Moment& m : moments) {
    const Frame &was = AtTick(m.tick - 1), &f = AtTick(m.tick);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(f.column[k] > 0, m.stones[k]) << "tick " << m.tick << " field " << k;
    }
    EXPECT_TRUE(f.left_down && f.mouse_x == kTopX && f.mouse_y == kTopY) << "tick " << m.tick;
    EXPECT_EQ(f.top_variant, kHoverVariant) << "the drop was tried, tick " << m.tick;
    EXPECT_EQ(f.points - was.points, m.points) << "tick " << m.tick;
    EXPECT_EQ(f.placed - was.placed, m.dropped ? 2 : 0) << "tick " << m.tick;
    if (m.dropped) {
      EXPECT_EQ(f.carried, (std::array<int32_t, 4>{}));
      EXPECT_EQ(f.column[0], was.carried[2]);
      EXPECT_EQ(f.column[1], was.carried[3]);
    } else {
      EXPECT_EQ(f.carried, was.carried) << "tick " << m.tick;
    }
  }
  // The 3 from the top field is the stone that slides below the waiting stack.
  EXPECT_EQ(AtTick(kRefused).column[1], AtTick(kExplosion).column[0]);
  EXPECT_EQ(AtTick(kLanded).column[2], AtTick(kExplosion).column[0]);
}

}  // namespace
}  // namespace mx
