// The input of each tick: the person's batch, a script, a replay that ends with its recording,
// the computer player handing over to the person, and a recording written beside any of them.
#include "app/tick_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driven_game.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using Kind = InputEvent::Kind;
using Batch = std::vector<InputEvent>;

// The tick keeps its default here, because TickInput marks a person's events with the current tick
// when it delivers them.
InputEvent Ev(Kind kind, int x = 0, int y = 0, MouseButton button = MouseButton::Left) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  return e;
}

// One tick's events as script lines, so a difference reads as a script would.
std::string Lines(const Batch& events) {
  std::string text;
  // The separator goes before every event but the first, so a tick without events gives an empty
  // string. The expected lists below show quiet ticks as "".
  for (const InputEvent& e : events) text += (text.empty() ? "" : "; ") + FormatInputEvent(e);
  return text;
}

InputScript Parse(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, "script.txt", script, error)) << error;
  return script;
}

// Ticks 1 and 3 are empty, one move lies off the screen, and the last event is at tick 4. A replay
// without an end line therefore runs five ticks, while the script itself runs through all six
// batches.
constexpr const char* kScript = R"(seed 5
0 move 10 20
2 down left
2 up left
2 click
4 move -3 700
4 down right ctrl
4 escape
)";

// What the platform hands over before ticks 0 .. 5 (with tick 0, as the window gives them).
std::vector<Batch> PlatformBatches() {
  // The left button goes down in tick 3 and up in tick 4, so a press held across ticks is covered.
  // Tick 1 has both halves of a right click in one batch, and tick 2 has nothing.
  return {{Ev(Kind::Move, 1, 2)},
          {Ev(Kind::Down, 0, 0, MouseButton::Right), Ev(Kind::Up, 0, 0, MouseButton::Right)},
          {},
          {Ev(Kind::Move, 900, 5), Ev(Kind::Down)},
          {Ev(Kind::Up), Ev(Kind::Click)},
          {Ev(Kind::Move, 30, 40)}};
}

struct Played {
  // A tick that ran without events still adds an empty string, so the size tells before which tick
  // the input ended.
  std::vector<std::string> ticks;  // what was delivered before each tick that ran
  bool shows_pointer = false;
  World world;  // after the last delivery
};

// Delivers before ticks 0 .. 5 as the window loop does, up to the tick the input ends before.
Played Play(TickInput& input) {
  Played played;
  World& g = played.world;
  const std::vector<Batch> batches = PlatformBatches();
  for (int t = 0; t < static_cast<int>(batches.size()); ++t) {
    // No frame driver runs here, so the tick is set by hand. It must be set before Ended and
    // Deliver, which both work from this world.
    g.FrameCount = t;
    // Asked before delivering, so the tick the input ends before leaves no entry. With an end at 3
    // the list holds ticks 0, 1 and 2, and FrameCount stays at 3.
    if (input.Ended(g)) break;
    played.ticks.push_back(Lines(input.Deliver(g, batches[t])));
  }
  played.shows_pointer = input.ShowsPointer();
  return played;
}

TEST(TickInput, EachKindDeliversItsEventsOfEachTick) {
  const std::vector<std::string> script_ticks = {"0 move 10 20", "",
                                                 "2 down left; 2 up left; 2 click", "",
                                                 "4 move -3 700; 4 down right ctrl; 4 escape"};
  struct Case {
    const char* name;
    // A factory, so that each case builds its input inside its own trace and a script that fails
    // to parse is reported under the case's name.
    std::function<TickInput()> make;
    std::vector<std::string> ticks;
    bool shows_pointer;
    // The position the world ends with, kept inside the 800 by 600 screen. The script's last move
    // to -3 700 is listed unchanged in `ticks` but leaves the mouse at 0, 599.
    int mouse_x, mouse_y;
  };
  const Case cases[] = {
      {"the person: the platform's batches, marked with their ticks",
       [] { return TickInput::Person(); },
       {"0 move 1 2", "1 down right; 1 up right", "", "3 move 900 5; 3 down left",
        "4 up left; 4 click", "5 move 30 40"},
       false,
       30,
       40},
      {"a script: its events tick by tick, the platform's ignored",
       [] { return TickInput::Script(Parse(kScript)); },
       {script_ticks[0], script_ticks[1], script_ticks[2], script_ticks[3], script_ticks[4], ""},
       true,
       0,
       599},
      {"a script with an end: the run stops before that tick",
       [] { return TickInput::Script(Parse(kScript), 3); },
       {script_ticks[0], script_ticks[1], script_ticks[2]},
       true,
       10,
       20},
      {"a replay: ends after the tick of its last event",
       [] { return TickInput::Replay(Parse(kScript)); }, script_ticks, true, 0, 599},
      {"a replay: ends at its end line",
       [] { return TickInput::Replay(Parse("1 move 7 8\n2 end\n")); },
       {"", "1 move 7 8"},
       true,
       7,
       8},
      {"an empty replay: ends at once",
       [] { return TickInput::Replay(Parse("seed 1\n")); },
       {},
       true,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TickInput input = c.make();
    const Played played = Play(input);
    EXPECT_EQ(played.ticks, c.ticks);
    EXPECT_EQ(played.shows_pointer, c.shows_pointer);
    EXPECT_EQ(played.world.MouseX, c.mouse_x) << "the events reached the mouse handlers";
    EXPECT_EQ(played.world.MouseY, c.mouse_y);
  }
}

class TickInputRecording : public ::testing::Test {
 protected:
  // Removing a file that does not exist is no error, so this also holds when a test failed before
  // the recording was opened.
  void TearDown() override { fs::remove(path_); }

  // Plays `input` with a recording beside it; returns the recording, read back as a script.
  InputScript Record(TickInput& input, Played& played) {
    InputRecorder recorder;
    std::string error;
    EXPECT_TRUE(recorder.Open(path_, 77, error)) << error;
    // Attached before the first delivery, so that tick 0 is recorded too. The recorder lives only
    // for this call, and the callers deliver nothing more through `input` afterwards.
    input.RecordTo(recorder);
    played = Play(input);
    // The end line names the first tick that no longer runs. After all six batches FrameCount is
    // 5, so the recording ends at 6. This counts on an input that does not end early, as with both
    // callers.
    EXPECT_TRUE(recorder.Close(played.world.FrameCount + 1, error)) << error;
    InputScript recording;
    EXPECT_TRUE(ReadInputScript(path_, recording, error)) << error;
    return recording;
  }

  // The process id keeps test processes running side by side off each other's file. Tests within
  // one process share the name and rely on TearDown between them.
  const std::string path_ =
      (fs::temp_directory_path() / ("mx_tick_input_" + std::to_string(::getpid()) + ".txt"))
          .string();
};

TEST_F(TickInputRecording, ScriptAndItsRecordingGiveTheSameTicks) {
  TickInput script = TickInput::Script(Parse(kScript));
  Played played;
  const InputScript recording = Record(script, played);
  EXPECT_EQ(recording.seed, 77u);
  EXPECT_EQ(recording.end_tick, 6);
  // The off-screen move must come back as -3 700, so the recording holds the events as delivered,
  // not the position the world made of them.
  EXPECT_EQ(Lines(recording.events), Lines(Parse(kScript).events));
  TickInput replay = TickInput::Replay(recording);
  // The recorded end at 6 gives the replay its quiet tick 5. Without it the replay would stop
  // after the last event, with five entries against six.
  EXPECT_EQ(Play(replay).ticks, played.ticks);
}

TEST_F(TickInputRecording, PersonsRecordingReplaysTheSameTicksAndPointer) {
  TickInput person = TickInput::Person();
  Played played;
  const InputScript recording = Record(person, played);
  TickInput replay = TickInput::Replay(recording);
  // The pointer flag is not compared below, since it differs by kind: false for a person, true for
  // a replay.
  const Played replayed = Play(replay);
  EXPECT_EQ(replayed.ticks, played.ticks);
  EXPECT_EQ(replayed.world.MouseX, played.world.MouseX);
  EXPECT_EQ(replayed.world.MouseY, played.world.MouseY);
  EXPECT_EQ(replayed.world.LeftDown, played.world.LeftDown);
  EXPECT_EQ(replayed.world.Clicked, played.world.Clicked);
}

// The computer plays a seeded game; the person moves the mouse all along (ignored, but
// remembered) and presses once `now` says so; from then on the person plays.
struct Handover {
  // Empty when every tick matched; otherwise it describes the last tick that differed, since each
  // difference overwrites the one before.
  std::string before;  // the computer's events are the greedy player's, tick after tick
  std::string at;      // what the press's tick delivered
  std::string after;   // what the tick after delivered
  bool shows_pointer_after = true;
};

Handover PlayUntilPress(const std::function<bool(const World&)>& now, const Batch& press,
                        bool person_moved) {
  testing::DrivenGame game(testing::DrivenGame::FromStart{3});
  World& g = *game.g;
  TickInput input = TickInput::Computer(MakeComputerPlayer("greedy"));
  Handover result;
  for (int t = 0; t < 400; ++t) {
    // The press comes at tick 21 at the earliest, so at least ticks 0 to 20 are compared with the
    // greedy player first. `now` sees the world before this tick's input, so a held button was
    // pressed in an earlier tick.
    if (t > 20 && now(g)) {
      Batch batch = press;
      // Put before the press, at a place none of the earlier moves used. The expected text can so
      // show that the handover starts from the person's newest position, and that the batch's own
      // move follows it.
      if (person_moved) batch.insert(batch.begin(), Ev(Kind::Move, 123, 456));
      result.at = Lines(input.Deliver(g, batch));
      EXPECT_TRUE(game.Tick().ok);
      // The game tick above has advanced FrameCount, so this move must carry the next tick's
      // number and arrive alone, without computer events.
      result.after = Lines(input.Deliver(g, {Ev(Kind::Move, 5, 6)}));
      result.shows_pointer_after = input.ShowsPointer();
      return result;
    }
    // Worked out before Deliver, which changes the mouse state in the world that the player's
    // choice is read from.
    const Batch expected = ComputerPlayerEvents(g);
    // A new position each tick, from x 200 up to 599 at most, so a move that slipped through would
    // show in `got`.
    const Batch moved = {Ev(Kind::Move, 200 + t, 100)};
    const std::string got = Lines(input.Deliver(g, person_moved ? moved : Batch{}));
    if (got != Lines(expected)) result.before = "tick " + std::to_string(t) + ": " + got;
    EXPECT_TRUE(input.ShowsPointer());
    EXPECT_TRUE(game.Tick().ok);
  }
  ADD_FAILURE() << "the moment to press never came";
  return result;
}

TEST(TickInput, ComputerHandsOverOnThePersonsPress) {
  struct Case {
    const char* name;
    std::function<bool(const World&)> now;
    Batch press;
    bool person_moved;
    // Where the person has moved, the position appears twice: once from the handover placing the
    // pointer, once from the batch's own move. Where the computer holds the button, its release
    // comes before both.
    const char* at;  // with T for the tick
  };
  const Case cases[] = {
      {"a press while the computer holds the button: let go, then the person's pointer",
       [](const World& g) { return g.LeftDown; },
       {Ev(Kind::Down, 0, 0, MouseButton::Right)},
       true,
       "T up left; T move 123 456; T move 123 456; T down right"},
      {"Esc while the button is up",
       [](const World& g) { return !g.LeftDown; },
       {Ev(Kind::Escape)},
       true,
       "T move 123 456; T move 123 456; T escape"},
      {"a press before the person moved: the pointer stays",
       [](const World& g) { return !g.LeftDown; },
       {Ev(Kind::Down)},
       false,
       "T down left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handover h = PlayUntilPress(c.now, c.press, c.person_moved);
    EXPECT_EQ(h.before, "") << "the computer's events, the person's moves ignored";
    // The tick of the press depends on how the game went, so it is read from the first delivered
    // event and put in for each T.
    const std::string tick = h.at.substr(0, h.at.find(' '));
    std::string at = c.at;
    // The search goes on from the replaced place, where only digits now stand, so it ends. With
    // tick 21, "T move 123 456; T escape" becomes "21 move 123 456; 21 escape".
    for (size_t i = at.find('T'); i != std::string::npos; i = at.find('T', i))
      at.replace(i, 1, tick);
    EXPECT_EQ(h.at, at);
    EXPECT_EQ(h.after, std::to_string(std::stoi(tick) + 1) + " move 5 6") << "the person plays";
    EXPECT_FALSE(h.shows_pointer_after);
  }
}

}  // namespace
}  // namespace mx
