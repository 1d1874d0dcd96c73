/*
 * Checks the text format that feeds recorded input to the game: parsing it, writing it back,
 * loading it from disk and applying its events to a World. Most tests are tables that pass a text
 * and a made-up file name to ParseInputScript, then look at the events, seed, start values and cut
 * note it fills in, or at the error text when it refuses. Expected events come from small builder
 * functions and are compared by Same, which ignores fields a kind does not use. The delivery tests
 * skip the parser and hand built events straight to DeliverInputEvent, then read the state they
 * changed.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "driven_game.h"

namespace mx {
namespace {

using Kind = InputEvent::Kind;

// The button and ctrl values are fillers that the aggregate needs; Same does not look at them for
// a move.
InputEvent Move(int64_t tick, int x, int y) {
  return {tick, Kind::Move, x, y, MouseButton::Left, false};
}
// Serves both Down and Up, which carry the same fields, so the caller passes the kind. The zero
// coordinates are fillers.
InputEvent Press(int64_t tick, Kind kind, MouseButton button, bool ctrl = false) {
  return {tick, kind, 0, 0, button, ctrl};
}
InputEvent Click(int64_t tick) {
  return {tick, Kind::Click, 0, 0, MouseButton::Left, false};
}
// Sets just the three fields a key event uses and leaves the others as InputEvent starts them,
// which does no harm because Same skips them for keys.
InputEvent Key(int64_t tick, char key) {
  InputEvent e;
  e.tick = tick;
  e.kind = Kind::Key;
  e.key = key;
  return e;
}

// Equality by meaning: two moves to the same point at the same tick are equal even if their button
// fields differ, and two clicks need only the same tick.
bool Same(const InputEvent& a, const InputEvent& b) {
  if (a.tick != b.tick || a.kind != b.kind) return false;
  if (a.kind == Kind::Move) return a.x == b.x && a.y == b.y;
  if (a.kind == Kind::Click) return true;
  if (a.kind == Kind::Key) return a.key == b.key;
  // Down and Up arrive here, where a differing ctrl counts as a different event.
  return a.button == b.button && a.ctrl == b.ctrl;
}

// A seed of nullopt means that the text has no seed line, which is not the same as seeding with 0.
struct GoodScript {
  const char* what;
  const char* text;
  std::optional<uint64_t> seed;
  std::vector<InputEvent> events;
};

TEST(InputScript, ReadsGoodScripts) {
  // Several cases sit on the edges of what is accepted: the largest 64-bit seed, the largest tick
  // 2147483647 and both ends of the 32-bit coordinates. Equal ticks are allowed and keep their
  // order. LF, CRLF and a lone CR each end a line, so the double CR in the last case is just a
  // blank line, and a # starts a comment even right after a word.
  const std::vector<GoodScript> cases = {
      {"empty", "", std::nullopt, {}},
      {"comments and blanks only", "# a\n\n   \n\t# b\n", std::nullopt, {}},
      {"the example",
       "# tick event arguments\nseed 42\n10 move 400 300\n200 down left\n201 up left\n"
       "201 click\n300 down left ctrl\n300 up right\n",
       42,
       {Move(10, 400, 300), Press(200, Kind::Down, MouseButton::Left),
        Press(201, Kind::Up, MouseButton::Left), Click(201),
        Press(300, Kind::Down, MouseButton::Left, true), Press(300, Kind::Up, MouseButton::Right)}},
      {"seed after leading comments",
       "# c\n\nseed 18446744073709551615\n0 click\n",
       18446744073709551615ull,
       {Click(0)}},
      {"negative and large coordinates",
       "0 move -5 -2147483648\n0 move 2147483647 0\n",
       std::nullopt,
       {Move(0, -5, std::numeric_limits<int32_t>::min()), Move(0, 2147483647, 0)}},
      {"comment after content, tabs, CRLF",
       "3\tdown  middle ctrl # held\r\n4 up middle#x\r\n2147483647 click\r\n",
       std::nullopt,
       {Press(3, Kind::Down, MouseButton::Middle, true), Press(4, Kind::Up, MouseButton::Middle),
        Click(2147483647)}},
      {"CRLF throughout, seed first",
       "seed 9\r\n# c\r\n\r\n20 move 1 2\r\n21 click\r\n",
       9,
       {Move(20, 1, 2), Click(21)}},
      {"CR alone ends lines", "seed 5\r10 click\r\r11 move 1 2\r", 5, {Click(10), Move(11, 1, 2)}},
  };
  for (const GoodScript& c : cases) {
    SCOPED_TRACE(c.what);
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(c.text, "s.txt", script, error)) << error;
    EXPECT_EQ(script.seed, c.seed);
    // This has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(script.events.size(), c.events.size());
    for (size_t i = 0; i < c.events.size(); ++i)
      EXPECT_TRUE(Same(script.events[i], c.events[i])) << "event " << i;
  }
}

// The text is refused as a whole; only the place is fixed here, while ErrorLinesStayShort pins the
// wording of some messages.
struct BadScript {
  const char* text;
  const char* where;  // "name:line: " the message must start with
};

TEST(InputScript, NamesFileAndLineOfMalformedLines) {
  const std::vector<BadScript> cases = {
      {"0 jump\n", "bad.txt:1: "},
      {"# c\n0 click\nseed 4\n", "bad.txt:3: "},
      {"seed\n", "bad.txt:1: "},
      {"seed 1 2\n", "bad.txt:1: "},
      {"seed -1\n", "bad.txt:1: "},
      {"seed 18446744073709551616\n", "bad.txt:1: "},
      {"seed x\n", "bad.txt:1: "},
      {"\n\n-1 click\n", "bad.txt:3: "},
      {"+1 click\n", "bad.txt:1: "},
      {"1.5 click\n", "bad.txt:1: "},
      {"2147483648 click\n", "bad.txt:1: "},
      {"5\n", "bad.txt:1: "},
      {"5 click\n4 click\n", "bad.txt:2: "},
      {"1 move 3\n", "bad.txt:1: "},
      {"1 move 3 4 5\n", "bad.txt:1: "},
      {"1 move 3 y\n", "bad.txt:1: "},
      {"1 move 3 2147483648\n", "bad.txt:1: "},
      {"1 move 0x10 4\n", "bad.txt:1: "},
      {"1 down\n", "bad.txt:1: "},
      {"1 down thumb\n", "bad.txt:1: "},
      {"1 down left shift\n", "bad.txt:1: "},
      {"1 up left ctrl ctrl\n", "bad.txt:1: "},
      {"1 click left\n", "bad.txt:1: "},
      {"1 Click\n", "bad.txt:1: "},
      {"click\n", "bad.txt:1: "},
      {"3 end\n4 click\n", "bad.txt:2: "},
      {"3 end\n3 end\n", "bad.txt:2: "},
      {"3 end now\n", "bad.txt:1: "},
      {"5 click\n3 end\n", "bad.txt:2: "},
      {"1 jump\n2 clic", "bad.txt:1: "},
      {"1 key\n", "bad.txt:1: "},
      {"1 key a\n", "bad.txt:1: "},
      {"1 key AB\n", "bad.txt:1: "},
      {"1 key space\n", "bad.txt:1: "},
      {"1 key A B\n", "bad.txt:1: "},
      {"seed 1\n1 click\nstart type 7\n", "bad.txt:3: "},
      {"start type 7\nstart sound off\n", "bad.txt:2: "},
      {"start type 9\n", "bad.txt:1: "},
      {"start type 0\n", "bad.txt:1: "},
      {"start volume 9900\n", "bad.txt:1: "},
      {"start volume 35050\n", "bad.txt:1: "},
      {"start brightness 50100\n", "bad.txt:1: "},
      {"start sound maybe\n", "bad.txt:1: "},
      {"start type\n", "bad.txt:1: "},
      {"start type 7 type 6\n", "bad.txt:1: "},
      {"start colour 3\n", "bad.txt:1: "},
      {"start type 7\nseed 1\n", "bad.txt:2: "},
      {"start lang fr\n", "bad.txt:1: "},
      {"start lang EN\n", "bad.txt:1: "},
      {"start lang en lang de\n", "bad.txt:1: "},
  };
  for (const BadScript& c : cases) {
    SCOPED_TRACE(c.text);
    InputScript script;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "bad.txt", script, error));
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    EXPECT_GT(error.size(), std::string(c.where).size()) << "no reason given";
  }
}

// A recording cut by a kill or a crash reads up to its last whole line, with a note naming the
// cut line; only a last line without its newline may be cut, and one that reads is kept.
TEST(InputScript, CutRecordingReadsUpToItsLastWholeLine) {
  // The lines that matter most here are those that would still read: "15 move 51 20" may have been
  // 51 200 before the cut, so it is dropped rather than taken at the wrong place. An unfinished
  // "12 end" therefore sets no end tick, and a lone "9" is reported as cut, not as a tick that
  // falls below 10. A cut comment loses nothing and gets no note.
  const struct {
    const char* text;
    size_t events;
    std::optional<int64_t> end_tick;
    const char* note;  // the note starts with this; empty for none
  } cases[] = {
      {"seed 3\n10 move 4 5\n11 down left\n12 up le", 2, std::nullopt, "cut.txt:4: "},
      {"seed 3\n10 move 4 5\n11 mo", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n10 move 4 5\n11 move 4", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n10 move 4 5\n11 ", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n10 move 4 5\n12 e", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n10 move 4 5\n12 end\n", 1, 12, ""},
      {"seed 3\n10 move 4 5\n12 end", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n10 move 4 5\n11 click\n", 2, std::nullopt, ""},
      // Lines that still read, each cut from a longer one: never taken at their cut meaning.
      {"seed 3\n10 move 4 5\n11 click", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n11 down left", 0, std::nullopt, "cut.txt:2: "},
      {"seed 3\n10 move 4 5\n15 move 51 20", 1, std::nullopt, "cut.txt:3: "},
      {"seed 3\n10 move 4 5\n# a comment", 1, std::nullopt, ""},
      {"seed 3\n10 move 4 5\n9", 1, std::nullopt, "cut.txt:3: "},
      {"se", 0, std::nullopt, "cut.txt:1: "},
      {"seed 4", 0, std::nullopt, "cut.txt:1: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    InputScript script;
    std::string error;
    // A cut is not a failure: the parser returns true, keeps the whole lines and reports the rest
    // through cut_note.
    ASSERT_TRUE(ParseInputScript(c.text, "cut.txt", script, error)) << error;
    EXPECT_EQ(script.events.size(), c.events);
    EXPECT_EQ(script.end_tick, c.end_tick);
    if (std::string_view(c.text).starts_with("seed 3\n")) {
      EXPECT_EQ(script.seed, 3u);
    }
    // A cut "seed 4" may have been the start of "seed 42", so using it would replay a different
    // game.
    if (std::string_view(c.text) == "seed 4") {
      EXPECT_EQ(script.seed, std::nullopt) << "a cut seed line seeds nothing";
    }
    if (*c.note) {
      EXPECT_EQ(script.cut_note.rfind(c.note, 0), 0u) << script.cut_note;
      EXPECT_NE(script.cut_note.find("middle of this line"), std::string::npos);
      // The note has to fit on one line of output, so it may not quote a line break.
      EXPECT_EQ(script.cut_note.find('\n'), std::string::npos);
    } else {
      EXPECT_EQ(script.cut_note, "");
    }
  }
}

// A refused word is shown whole up to 40 characters, cut beyond; a line is refused beyond its
// length limit before it is split.
TEST(InputScript, ErrorLinesStayShort) {
  // Ten million characters make sure that the length of a line does not carry over into its error
  // message.
  const std::string long_word(10'000'000, 'z');
  // The pair of 40 and 41 characters sits on either side of the shortening, which adds the full
  // length once it cuts. The 4000 digits stay below the line limit, 9 + 4000 = 4009 characters, so
  // they reach the number check. The long comment has 5002 characters and is refused all the same,
  // because the limit applies before comments are dropped.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"1 " + std::string(40, 'q') + "\n", "s:1: unknown event '" + std::string(40, 'q') + "'"},
      {"1 " + std::string(41, 'q') + "\n",
       "s:1: unknown event '" + std::string(40, 'q') + "...' (41 characters)"},
      {"1 move 2 " + std::string(4000, '9') + "\n", "s:1: move needs two whole numbers, not '" +
                                                        std::string(40, '9') +
                                                        "...' (4000 characters)"},
      {"1 down " + std::string(50, 'x') + "\n", "s:1: unknown button '" + std::string(40, 'x') +
                                                    "...' (50 characters) (left, right or middle)"},
      {"\n1 " + long_word + "\n", "s:2: line longer than 4096 characters"},
      {"# " + std::string(5000, '#') + "\n", "s:1: line longer than 4096 characters"},
  };
  for (const auto& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "s", script, error));
    // The whole message is compared, so any change to the wording in the parser has to be made
    // here too.
    EXPECT_EQ(error, c.error);
  }
}

// Only a regular file below the size limit is read; nothing else is waited for or read whole.
TEST(InputScript, OnlyRegularFilesOfBoundedSizeAreRead) {
  // The process id keeps test programs running side by side out of each other's folder, and the
  // removal clears what an earlier process with the same id may have left.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mx_script_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string big = (dir / "big.txt").string(), fifo = (dir / "fifo").string();
  std::ofstream(big) << "seed 1\n";
  // The file grows to one byte over the limit, 67108864 + 1 = 67108865, while its first line stays
  // a valid seed, so only the size can be the reason to refuse it.
  std::filesystem::resize_file(big, kMaxScriptBytes + 1);
  // Opening a pipe for reading normally blocks until someone writes to it. Nobody does here, so a
  // reader that did not rule it out would hang the test. In the same way /dev/zero would never
  // come to an end.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    std::string path;
    std::string says;
  } cases[] = {
      {"/nonexistent/dir/in.txt", "cannot read the input script (No such file or directory)"},
      {dir.string(), "the input script is not a regular file"},
      {fifo, "the input script is not a regular file"},
      {"/dev/zero", "the input script is not a regular file"},
      {big, "the input script is too large: 67108865 bytes (at most 67108864)"},
  };
  for (const auto& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(ReadInputScript(c.path, script, error));
    // These errors concern the file as a whole, so the path is followed by the reason without a
    // line number.
    EXPECT_EQ(error, c.path + ": " + c.says);
  }
  std::filesystem::remove_all(dir);
}

// The rules only ever see the screen: extremes are clamped on delivery, and a game played at
// them (under the sanitizers: without an overflow) keeps its pointer there.
TEST(InputScript, PointerExtremesAreClampedWhenDelivered) {
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  // The screen is 800 by 600, so the last valid point is 799, 599. Each axis is clamped by itself:
  // (-1, 600) becomes (0, 599). The two corner points at the end must pass through unchanged.
  const struct {
    int x, y, want_x, want_y;
  } cases[] = {
      {kMin, kMin, 0, 0}, {kMax, kMax, 799, 599}, {-1, 600, 0, 599},
      {800, -1, 799, 0},  {0, 0, 0, 0},           {799, 599, 799, 599},
  };
  // Each screen gets a fresh game, but the cases within it share one, so every case starts from
  // the state the previous one left.
  for (int screen : {1, 4}) {
    testing::DrivenGame game;
    game.g->ScreenState = screen;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      DeliverInputEvent(*game.g, Move(0, c.x, c.y));
      EXPECT_EQ(game.g->MouseX, c.want_x);
      EXPECT_EQ(game.g->MouseY, c.want_y);
      // Three frames run with the button held and three after its release, so the game's rules
      // work with the pointer at the edge in both states.
      for (const auto kind : {Kind::Down, Kind::Up}) {
        DeliverInputEvent(*game.g, Press(0, kind, MouseButton::Left));
        game.Frames(3);
      }
    }
  }
}

TEST(InputScript, FormattedEventsParseBackUnchanged) {
  // The ticks never fall, because the parser would refuse the joined text otherwise. Both enter
  // and backspace are included since they are written as words, not as their characters.
  const std::vector<InputEvent> events = {
      Move(0, 0, 0),
      Move(7, -12, 799),
      Press(8, Kind::Down, MouseButton::Left),
      Press(8, Kind::Down, MouseButton::Right, true),
      Press(9, Kind::Up, MouseButton::Middle),
      Press(9, Kind::Up, MouseButton::Left, true),
      Click(2147483647),
      Key(2147483647, 'A'),
      Key(2147483647, '0'),
      Key(2147483647, kEnterKey),
      Key(2147483647, kBackspaceKey),
  };
  std::string text = "seed 9\n";
  // FormatInputEvent returns the line without its newline. It has to be added after the last event
  // too, or the parser would take that line as cut and drop it.
  for (const InputEvent& e : events) text += FormatInputEvent(e) + "\n";
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, "r.txt", script, error)) << error;
  EXPECT_EQ(script.seed, 9u);
  ASSERT_EQ(script.events.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_TRUE(Same(script.events[i], events[i])) << FormatInputEvent(events[i]);
  // The fixed texts are needed besides the round trip, which would still pass if writer and parser
  // changed in the same way and old recordings could no longer be read.
  EXPECT_EQ(FormatInputEvent(Press(300, Kind::Down, MouseButton::Left, true)),
            "300 down left ctrl");
  EXPECT_EQ(FormatInputEvent(Key(5, 'Q')), "5 key Q");
  EXPECT_EQ(FormatInputEvent(Key(5, kEnterKey)), "5 key enter");
  EXPECT_EQ(FormatInputEvent(Key(5, kBackspaceKey)), "5 key backspace");
}

// The start line a window game's recording begins with when it starts from kept settings: any of
// the four values, the rest the game's own.
TEST(InputScript, StartLineGivesTheValuesTheGameStartsWith) {
  struct Case {
    const char* text;
    std::optional<StartValues> start;
  };
  // No start line gives no value at all, while a bare "start" gives one full of defaults: type 3,
  // volume 35000, brightness 25000, sound on. The names may come in any order, and those left out
  // keep their defaults, so "sound off type 1" changes just two fields.
  const std::vector<Case> cases = {
      {"seed 1\n11 click\n", std::nullopt},
      {"start\n", StartValues{}},
      {"seed 5\nstart type 7 volume 25900 brightness 30000 sound off\n11 click\n",
       StartValues{7, 25900, 30000, false}},
      {"# kept\nstart sound off type 1\n", StartValues{1, 35000, 25000, false}},
      {"start volume 10000 brightness 50000\n", StartValues{3, 10000, 50000, true}},
      {"start lang en\n", StartValues{3, 35000, 25000, true, Language::kEnglish}},
      {"start type 2 lang de\n", StartValues{2, 35000, 25000, true, Language::kGerman}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(c.text, "s.txt", script, error)) << error;
    EXPECT_EQ(script.start, c.start);
  }
  // A recording names the language only when it is not German, and reads back as written.
  const StartValues kept{7, 25900, 30000, false};
  // With German the values come back unchanged, so the formatted line below carries no lang.
  EXPECT_EQ(RecordedStart(kept, Language::kGerman), kept);
  EXPECT_EQ(FormatStartLine(RecordedStart(kept, Language::kGerman)),
            "start type 7 volume 25900 brightness 30000 sound off");
  EXPECT_EQ(RecordedStart({}, Language::kGerman), StartValues{});
  // One round without a language and one with English, so both forms of the line are read back.
  // The added newline keeps the line from counting as cut.
  for (const StartValues& start : {kept, RecordedStart(kept, Language::kEnglish)}) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(FormatStartLine(start) + "\n", "s.txt", script, error)) << error;
    EXPECT_EQ(script.start, start);
  }
  // The four values are written even when they are all defaults, and the language comes last.
  EXPECT_EQ(FormatStartLine(RecordedStart({}, Language::kEnglish)),
            "start type 3 volume 35000 brightness 25000 sound on lang en");
}

TEST(InputScript, KeysAreDeliveredInOrderAndBoundedPerTick) {
  auto g = std::make_unique<World>();
  for (char key : {'A', kBackspaceKey, '7', kEnterKey}) DeliverInputEvent(*g, Key(0, key));
  // Enter is stored as a carriage return and backspace as \b, in the order typed; backspace is
  // kept as a key and does not remove the A before it.
  EXPECT_EQ(g->TypedKeys, std::string("A\b7\r"));
  // Four keys are already waiting, so 40 more would make 44. The list must stop at its limit and
  // drop the surplus.
  for (int i = 0; i < 40; ++i) DeliverInputEvent(*g, Key(0, 'Z'));
  EXPECT_EQ(g->TypedKeys.size(), kMaxTypedKeys);
  // The list is full at this point and would turn away any key, so it is emptied first; otherwise
  // the next check could not show that the lower-case letter itself is refused.
  g->TypedKeys.clear();
  DeliverInputEvent(*g, Key(0, 'a'));  // not a key the game takes
  EXPECT_EQ(g->TypedKeys, "");
}

TEST(InputScript, DeliversEachKindToItsHandler) {
  auto g = std::make_unique<World>();
  // The sound starts on so that the press with ctrl below has something to turn off.
  g->SoundOn = true;
  DeliverInputEvent(*g, Move(0, 3, 512));
  EXPECT_EQ(g->MouseX, 3);
  EXPECT_EQ(g->MouseY, 512);
  DeliverInputEvent(*g, Press(0, Kind::Down, MouseButton::Right));
  EXPECT_TRUE(g->RightDown);
  // With ctrl held a left press switches the sound and is not a press for the game, so LeftDown
  // stays false. The same press without ctrl sets it.
  DeliverInputEvent(*g, Press(0, Kind::Down, MouseButton::Left, true));
  EXPECT_FALSE(g->LeftDown);
  EXPECT_FALSE(g->SoundOn);
  DeliverInputEvent(*g, Press(0, Kind::Down, MouseButton::Left));
  EXPECT_TRUE(g->LeftDown);
  // A release counts even with ctrl held. If it were ignored like the press, a button pressed
  // before ctrl would stay down.
  DeliverInputEvent(*g, Press(0, Kind::Up, MouseButton::Left, true));
  EXPECT_FALSE(g->LeftDown);
  DeliverInputEvent(*g, Click(0));
  EXPECT_TRUE(g->Clicked);
}

}  // namespace
}  // namespace mx
