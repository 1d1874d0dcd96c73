// Runs the real game binary headless in a scratch game directory.
#include <png.h>

#include <set>

#include "app/headless_fixture.h"

namespace {

using namespace mx_test;
namespace fs = std::filesystem;
using nlohmann::json;

// The eleventh frame is the one that leaves a board behind, as LoadingTickBuildsTheFirstBoard
// checks, so a run of ten must still end with an untouched black screen. The picture is decoded
// rather than compared as a file, so its compression does not matter.
TEST_F(HeadlessRun, WarmUpScreenIsBlack) {
  RunResult run = RunHeadless(10, {"--seed", "1", "--screenshot", "s.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  png_image image{};
  // libpng's simplified reader wants a zeroed struct with the version filled in before the first
  // call, and refuses the file otherwise.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, (game / "s.png").c_str()), 0) << image.message;
  // The first call fills in the size and the file's own format. Setting RGB here makes the second
  // call convert to three bytes per pixel, and it must come before PNG_IMAGE_SIZE, which derives
  // the buffer size from it: 800 * 600 * 3 = 1440000 bytes.
  image.format = PNG_FORMAT_RGB;
  EXPECT_EQ(image.width, 800u);
  EXPECT_EQ(image.height, 600u);
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
  // The finished picture must not leave a temporary sibling behind.
  EXPECT_FALSE(fs::exists(game / "s.png.tmp"));
}

// From a folder without res/ the pictures beside the program are used: the run loads them and
// writes its dump, and the winners file stays in the folder.
TEST_F(HeadlessRun, FromAFolderWithoutResUsesThePicturesBesideTheProgram) {
  // This removes only the link that SetUp made; the build's pictures behind it stay.
  fs::remove(game / "res");
  const RunResult r = Run({"--headless", "--frames", "20", "--dump", "d.json"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Falling back to the other pictures is normal, so not even a warning may appear.
  EXPECT_EQ(r.err, "");
  // Searching the raw text pins the spacing of the dump as well as the value.
  EXPECT_NE(Read("d.json").find("\"FrameCount\": 20"), std::string::npos);
}

// Eleven frames are the shortest run that ends with a board; the other tests that need one and
// nothing more use the same count.
TEST_F(HeadlessRun, LoadingTickBuildsTheFirstBoard) {
  RunResult run = RunHeadless(11, {"--dump", "d.json", "--trace", "t.jsonl"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json dump = ReadJson("d.json");
  EXPECT_EQ(dump["FrameCount"], 11);
  EXPECT_EQ(dump["BoardEnd"], 440);
  EXPECT_EQ(dump["GameType"], 3);
  EXPECT_EQ(dump["ScreenState"], 1);
  // The frame and its buttons in 1..14, the storage and the fields from 21 to BoardEnd; the
  // confirmation's slots stay free until it is shown.
  std::vector<int> slots, expected;
  for (const json& object : dump["Objects"]) slots.push_back(object["Slot"]);
  for (int s = 1; s <= 440; ++s)
    if (s <= 14 || s >= 21) expected.push_back(s);
  // Comparing whole vectors also checks the order and catches duplicates: 434 slots in rising
  // order, 1 to 14 and 21 to 440, with 15 to 20 absent.
  EXPECT_EQ(slots, expected);

  const std::string trace = Read("t.jsonl");
  ASSERT_EQ(LineCount(trace), 11);
  std::istringstream lines(trace);
  std::string line;
  // A trace line carries the counter as it stood before its frame was counted, so eleven lines run
  // from 0 to 10 while the dump at the end says 11.
  for (int frame = 0; std::getline(lines, line); ++frame)
    EXPECT_EQ(json::parse(line)["FrameCount"], frame);
}

// Only RightDown outlives the loading tick; start-up and the board build reset the rest.
TEST_F(HeadlessRun, WarmUpInputIsMostlyOverwritten) {
  // One event at tick 5, well before the board is built, and the dump field that shows whether its
  // effect is still there after frame 11.
  struct Case {
    const char* script;
    const char* field;
    json expected;
  };
  // The expected values are mostly those the event did not ask for: the move to x 17 ends at 400,
  // half of the 800 pixel width, and the left press with ctrl, which turns the sound off when
  // delivered, ends with it on.
  const std::vector<Case> cases = {
      {"5 down right\n", "RightDown", true},   {"5 down left\n", "LeftDown", false},
      {"5 move 17 23\n", "MouseX", 400},       {"5 click\n", "Clicked", false},
      {"5 down left ctrl\n", "SoundOn", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Write("in.txt", c.script);
    RunResult run = RunHeadless(11, {"--seed", "3", "--input", "in.txt", "--dump", "d.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadJson("d.json")[c.field], c.expected);
  }
}

// The script holds moves, a press, a release and a click from tick 11 on, so input reaches a built
// board, and sixty frames run well past the last event at tick 30.
TEST_F(HeadlessRun, SameSeedAndInputGiveTheSameBytes) {
  Write("in.txt", "11 move 300 200\n20 down left\n21 up left\n21 click\n30 move 420 120\n");
  const std::vector<std::string> args = {"--seed", "77",     "--input", "in.txt",
                                         "--dump", "d.json", "--trace", "t.jsonl"};
  ASSERT_EQ(RunHeadless(60, args).status, 0);
  // Both files are read into memory here because the second run writes to the same names.
  const std::string dump = Read("d.json"), trace = Read("t.jsonl");
  ASSERT_EQ(RunHeadless(60, args).status, 0);
  EXPECT_EQ(Read("d.json"), dump);
  EXPECT_EQ(Read("t.jsonl"), trace);
}

TEST_F(HeadlessRun, SeedOnTheCommandLineWinsOverTheScript) {
  // Takes its arguments by value because it appends the dump option to them. It checks with EXPECT
  // since ASSERT returns nothing and cannot be used in a lambda that returns a value.
  auto floor_after = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--dump", "d.json"});
    EXPECT_EQ(RunHeadless(11, args).status, 0);
    return ReadJson("d.json")["FloorTiles"];
  };
  Write("in.txt", "seed 5\n");
  const json from_script = floor_after({"--input", "in.txt"});
  EXPECT_EQ(from_script, floor_after({"--seed", "5"}));
  // Script and option disagree here, 5 against 6, and the floor must be that of a plain run with
  // seed 6. The check before it shows that the script's seed does count when it stands alone.
  EXPECT_EQ(floor_after({"--input", "in.txt", "--seed", "6"}), floor_after({"--seed", "6"}));
}

// --lang en changes the words and nothing else: the trace is the same, the dump too but for
// its texts; German is what a run without --lang shows.
TEST_F(HeadlessRun, LanguageChangesOnlyTheWords) {
  Write("in.txt", "11 move 253 27\n20 down left\n21 up left\n30 move 51 200\n");
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(),
                {"--seed", "9", "--input", "in.txt", "--dump", "d.json", "--trace", "t.jsonl"});
    EXPECT_EQ(RunHeadless(40, args).status, 0);
    return std::pair{ReadJson("d.json"), Read("t.jsonl")};
  };
  auto [german, german_trace] = run({});
  auto [english, english_trace] = run({"--lang", "en"});
  EXPECT_EQ(run({"--lang", "de"}).first, german);
  EXPECT_EQ(english_trace, german_trace);
  // An English recording carries its language in the start line and replays in English; the
  // command line's --lang wins over it, and a start line without it stays German.
  const std::string events = Read("in.txt");
  // The start line goes in front because the parser refuses one that follows an event.
  Write("in.txt", "start lang en\n" + events);
  const auto [recorded, recorded_trace] = run({});
  EXPECT_EQ(recorded, english);
  EXPECT_EQ(recorded_trace, german_trace);
  EXPECT_EQ(run({"--lang", "de"}).first, german);
  // Sound on is already the default, so this start line changes nothing and leaves only its
  // missing language to be tested.
  Write("in.txt", "start sound on\n" + events);
  EXPECT_EQ(run({}).first, german);
  Write("in.txt", "start lang fr\n" + events);
  // This run is meant to fail, so it bypasses the lambda, which expects status 0. A bad script
  // ends with 1, a bad command line with 2.
  const RunResult refused = RunHeadless(40, {"--input", "in.txt", "--dump", "d.json"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "miralux3: in.txt:1: lang needs de or en\n");
  Write("in.txt", events);
  auto shows = [](const json& dump, const std::string& text) {
    for (const json& t : dump["Texts"]) {
      if (t["text"] == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(shows(german, "HILFE"));
  EXPECT_TRUE(shows(english, "HELP"));
  EXPECT_FALSE(shows(english, "HILFE"));
  // The erasing changes both dumps in place, so it has to follow the checks that look for words in
  // them. What is left must match field for field.
  for (json* dump : {&german, &english}) {
    for (const char* words : {"Texts", "TextCells", "TextCount", "FloatingTexts"}) {
      dump->erase(words);
    }
  }
  EXPECT_EQ(english, german);
}

// The set drops equal floors, so its size is the number of different ones. Two among four seeds
// are enough, which leaves room for some seeds to agree.
TEST_F(HeadlessRun, DifferentSeedsGiveDifferentFloors) {
  std::set<std::vector<int>> floors;
  for (int seed = 1; seed <= 4; ++seed) {
    ASSERT_EQ(RunHeadless(11, {"--seed", std::to_string(seed), "--dump", "d.json"}).status, 0);
    const json dump = ReadJson("d.json");
    std::vector<int> kinds;
    for (const json& tile : dump["FloorTiles"]) kinds.push_back(tile["Kind"]);
    floors.insert(kinds);
  }
  EXPECT_GT(floors.size(), 1u);
}

// EXIT opens the confirmation, JA ends the program after that tick: no further tick runs.
TEST_F(HeadlessRun, ConfirmedExitEndsTheRunAfterItsTick) {
  // The first press is released at tick 14 before the pointer moves on to the confirmation; the
  // second, at tick 16, needs no release to take effect.
  Write("in.txt", "11 move 54 52\n12 down left\n14 up left\n15 move 323 348\n16 down left\n");
  RunResult run = RunHeadless(100, {"--input", "in.txt", "--dump", "d.json", "--trace", "t"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json dump = ReadJson("d.json");
  EXPECT_EQ(dump["QuitRequested"], true);
  const std::string trace = Read("t");
  EXPECT_LT(LineCount(trace), 100);
  // Fewer than 100 lines show that the run ended early. Equal counts show that the last tick was
  // both traced and counted.
  EXPECT_EQ(LineCount(trace), dump["FrameCount"].get<int>());
}

TEST_F(HeadlessRun, MalformedScriptNamesFileAndLineAndWritesNothing) {
  Write("bad.txt", "# warm-up\n3 move 10\n");
  RunResult run = RunHeadless(11, {"--input", "bad.txt", "--dump", "d.json", "--trace", "t"});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("bad.txt:2"), std::string::npos) << run.err;
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
  // Not even an empty output or a temporary file may appear: the folder holds just what it held
  // before the run.
  for (const auto& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "res" || name == "bad.txt") << name << " was left";
  }
}

// A res/ folder that lacks pictures is the game directory's all the same.
TEST_F(HeadlessRun, MissingPicturesEndTheRunNamingTheFile) {
  // The link must go first, or the folder and the copied picture would be created through it,
  // inside the build's own res.
  fs::remove(game / "res");
  fs::create_directories(game / "res/schriftz");
  fs::copy_file(MX_BUILD_DIR "/res/schriftz/font1gruen.bmp", game / "res/schriftz/font1gruen.bmp");
  // An earlier dump must survive a run that fails, so its old text is checked afterwards.
  Write("d.json", "old");
  RunResult run = RunHeadless(20, {"--dump", "d.json", "--trace", "t"});
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
  EXPECT_NE(run.err.find(".bmp"), std::string::npos) << run.err;
  EXPECT_EQ(Read("d.json"), "old");
  for (const auto& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "res" || name == "d.json") << name << " was left";
  }
}

// The trace could be written and is named first, yet it must not be left behind when the dump's
// path turns out to be unusable.
TEST_F(HeadlessRun, UnwritableOutputFailsBeforeTheRun) {
  RunResult run = RunHeadless(11, {"--trace", "t", "--dump", "no/such/dir/d.json"});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("no/such/dir/d.json"), std::string::npos) << run.err;
  for (const auto& entry : fs::directory_iterator(game))
    EXPECT_EQ(entry.path().filename().string(), "res") << "was left";
}

// In turn: frames without headless, headless without frames, a frame count that is no number, and
// an unknown option.
TEST_F(HeadlessRun, CommandLineMistakesExitWithStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "5"}, {"--headless"}, {"--headless", "--frames", "x"}, {"--bogus"}};
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    // Run is used directly because RunHeadless would add a valid --headless and --frames to each
    // case.
    RunResult run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
  }
  // Help that was asked for is a success and goes to standard output, unlike the mistakes above,
  // which report on standard error.
  RunResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

}  // namespace
