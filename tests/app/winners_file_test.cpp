// The winners file and the run's other files through the real binary, as a careful player and an
// attacker would try them: files the game may not read, outputs that name inputs, two games at
// once, watched games, recordings that stop, leftovers, modes and owners. Where a permission
// matters the game runs as the unprivileged user 65534.
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "app/headless_fixture.h"
#include "app/input_script.h"
#include "screens/score_file.h"

namespace {

using namespace mx_test;
using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

// The golden entry game: it ends, takes the name RUX and ENTER writes the winners file.
std::string EntryScript(const std::string& letters = "RUX") {
  std::string script = Contents(MX_SOURCE_DIR "/tests/golden/cases/highscore_entry.txt");
  const int ticks[] = {660, 670, 680};
  const char* golden[] = {"445", "505", "565"};
  for (int i = 0; i < 3; ++i) {
    const std::string from = std::to_string(ticks[i]) + " move " + golden[i] + " 370";
    const std::string to = std::to_string(ticks[i]) + " move " +
                           std::to_string(105 + 20 * (letters[i] - 'A')) + " 370";
    script.replace(script.find(from), from.size(), to);
  }
  return script;
}

// Every place of every game type named, so a lost winner shows.
std::string FullTable() {
  mx::ScoreTable t;
  for (int g = 1; g <= mx::kGameTypes; ++g) {
    for (int p = 1; p <= mx::kPlaces; ++p) {
      t.WinnerName[g][p] = "OLD" + std::to_string(g) + std::to_string(p);
      t.WinnerPoints[g][p] = 6 - p;  // low enough for the entry game's result to beat
    }
  }
  return mx::EncodeScoreFile(t);
}

std::vector<std::string> NamesIn(const std::string& bytes) {
  mx::ScoreTable t;
  mx::DecodeScoreFile(bytes, t);
  std::vector<std::string> names;
  for (int g = 1; g <= mx::kGameTypes; ++g)
    for (int p = 1; p <= mx::kPlaces; ++p) names.push_back(t.WinnerName[g][p]);
  return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class WinnersFile : public HeadlessRun {
 protected:
  // The files of the game folder but res/, so a run that leaves anything behind shows.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(game)) {
      const std::string name = entry.path().filename().string();
      if (name != "res") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  void Own(const fs::path& path, uid_t uid, mode_t mode) {
    ASSERT_EQ(::chown(path.c_str(), uid, uid), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }
  // A run in a window nobody sees: SDL's dummy drivers, ticks at the game's own pace.
  static Launch Windowed(Launch how = {}) {
    how.env.push_back("SDL_VIDEODRIVER=dummy");
    how.env.push_back("SDL_AUDIODRIVER=dummy");
    return how;
  }
  // Waits until standard error (of the run tagged `tag`) holds `text`.
  bool SaidSoon(const std::string& text, const std::string& tag = "") {
    for (int i = 0; i < 300; ++i) {
      if (Contents(root / (tag + "stderr.txt")).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
};

// A winners file the game may not read is never replaced; a damaged one is replaced only after
// its bytes are kept beside it.
TEST_F(WinnersFile, WhatCouldNotBeReadIsNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool nobody;
    std::vector<std::string> says;  // each in standard error, one line each
    bool replaced;                  // vodid.dat holds RUX afterwards
    bool damaged_copy;              // vodid.dat.damaged holds the old bytes
  };
  const std::string old = FullTable();
  const std::vector<Case> cases = {
      {"root's own 0600 file, read by nobody",
       [&] {
         Write("vodid.dat", old);
         Own(game / "vodid.dat", 0, 0600);
       },
       true,
       {"vodid.dat: cannot read (Permission denied); no winners read",
        "vodid.dat: not saved: cannot read (Permission denied); it is left as it is"},
       false,
       false},
      {"a folder where the file belongs",
       [&] { fs::create_directory(game / "vodid.dat"); },
       false,
       {"vodid.dat: is a folder", "not saved: is a folder"},
       false,
       false},
      {"a damaged file, one byte too long",
       [&] { Write("vodid.dat", old + "X"); },
       false,
       {"977 bytes, expected 976", "vodid.dat: was damaged (977 bytes, expected 976"},
       true,
       true},
      {"a damaged file cut short",
       [&] { Write("vodid.dat", old.substr(0, 500)); },
       false,
       {"500 bytes, expected 976; read 31 whole records", "its bytes are kept in "},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root);
    fs::create_directories(game);
    fs::create_directory_symlink(fs::absolute(MX_BUILD_DIR "/res"), game / "res");
    Own(root, kNobody, 0755);
    Own(game, kNobody, 0755);
    Write("entry.txt", EntryScript());
    c.prepare();
    const std::string before = fs::is_regular_file(game / "vodid.dat") ? old : "";
    const std::string bytes_before =
        fs::is_regular_file(game / "vodid.dat") ? Read("vodid.dat") : "";
    Launch how;
    how.nobody = c.nobody;
    const RunResult run =
        Run({"--headless", "--frames", "760", "--input", "entry.txt", "--dump", "d.json"}, how);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& text : c.says)
      EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
    EXPECT_EQ(LineCount(run.err), int(c.says.size())) << run.err;
    // The winner is kept in memory for the run all the same.
    EXPECT_NE(Read("d.json").find("\"RUX\""), std::string::npos);
    std::vector<std::string> expected = {"d.json", "entry.txt", "vodid.dat"};
    if (c.damaged_copy) expected.push_back("vodid.dat.damaged");
    EXPECT_EQ(Files(), expected);
    if (c.replaced) {
      const std::vector<std::string> names = NamesIn(Read("vodid.dat"));
      EXPECT_TRUE(Holds(names, "RUX"));
      EXPECT_EQ(Read("vodid.dat").size(), 976u);
    } else if (fs::is_regular_file(game / "vodid.dat")) {
      EXPECT_EQ(Read("vodid.dat"), bytes_before);
    } else {
      EXPECT_TRUE(fs::is_directory(game / "vodid.dat"));
    }
    if (c.damaged_copy) {
      EXPECT_EQ(Read("vodid.dat.damaged"), bytes_before);
    }
  }
}

// Two games entering their winners into one folder at once: each save reads the file again
// under the folder's lock, so neither loses the other's winner.
TEST_F(WinnersFile, TwoGamesAtOnceKeepBothWinners) {
  Write("a.txt", EntryScript("RUX"));
  Write("b.txt", EntryScript("ABC"));
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    fs::remove(game / "vodid.dat");
    Launch a, b;
    a.tag = "a";
    b.tag = "b";
    const pid_t first = Start({"--headless", "--frames", "760", "--input", "a.txt"}, a);
    const pid_t second = Start({"--headless", "--frames", "760", "--input", "b.txt"}, b);
    const RunResult ra = Wait(first, "a"), rb = Wait(second, "b");
    ASSERT_EQ(ra.status, 0) << ra.err;
    ASSERT_EQ(rb.status, 0) << rb.err;
    const std::vector<std::string> names = NamesIn(Read("vodid.dat"));
    ASSERT_TRUE(Holds(names, "RUX") && Holds(names, "ABC")) << testing::PrintToString(names);
  }
}

// Every output is checked against every input before anything is opened for writing: two names
// of one file end the run with status 2 and one line naming both, what is no regular file is
// refused (a FIFO would freeze the window), and nothing is touched.
TEST_F(WinnersFile, WindowOutputsNeverNameAnInput) {
  const std::string old = FullTable();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"--record", "vodid.dat"}, 2, "vodid.dat: names the same file as "},
      {{"--replay", "g.txt", "--dump", "g.txt"}, 2, "g.txt: names the same file as g.txt"},
      {{"--record", "r.txt", "--dump", "./r.txt"}, 2, "./r.txt: names the same file as r.txt"},
      {{"--record", "res/schriftz/font1.bmp"}, 2, "(--record and a picture)"},
      {{"--record", "p"}, 1, "p: is a FIFO, not a regular file; not written"},
      {{"--dump", "res"}, 1, "res: is a folder, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    fs::remove_all(root);
    fs::create_directories(game);
    fs::create_directory_symlink(fs::absolute(MX_BUILD_DIR "/res"), game / "res");
    Write("vodid.dat", old);
    Write("g.txt", "seed 1\n12 end\n");
    Write("r.txt", "an old recording\n");
    ASSERT_EQ(::mkfifo((game / "p").c_str(), 0644), 0);
    const std::string picture = Read("res/schriftz/font1.bmp");
    std::vector<std::string> args = {"--window", "--dir", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = WaitUpTo(Start(args, Windowed()), 3000);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_EQ(Read("vodid.dat"), old);
    EXPECT_EQ(Read("g.txt"), "seed 1\n12 end\n");
    EXPECT_EQ(Read("r.txt"), "an old recording\n");
    EXPECT_EQ(Read("res/schriftz/font1.bmp"), picture);
    EXPECT_EQ(Files(), (std::vector<std::string>{"g.txt", "p", "r.txt", "vodid.dat"}));
  }
}

// A replay watched in a window and a demo play against the table in memory: the player's file
// keeps its bytes although the replayed game enters a winner.
TEST_F(WinnersFile, WatchedGamesLeaveThePlayersTableAlone) {
  const std::string old = FullTable();
  Write("vodid.dat", old);
  Write("entry.txt", EntryScript());
  fs::create_directories(root / "demo");
  fs::create_directory_symlink(fs::absolute(MX_BUILD_DIR "/res"), root / "demo" / "res");
  Launch replay = Windowed(), demo = Windowed();
  replay.tag = "replay";
  demo.tag = "demo";
  const pid_t watched =
      Start({"--window", "--dir", ".", "--replay", "entry.txt", "--dump", "d.json"}, replay);
  const pid_t shown =
      Start({"--window", "--dir", (root / "demo").string(), "--autoplay", "--seed", "1"}, demo);
  EXPECT_TRUE(SaidSoon("miralux3: DEMO: the winners of this run stay in memory", "demo"));
  std::this_thread::sleep_for(1s);
  ::kill(shown, SIGTERM);
  const RunResult d = Wait(shown, "demo");
  EXPECT_EQ(d.status, 0) << d.err;
  EXPECT_FALSE(fs::exists(root / "demo" / "vodid.dat"));
  const RunResult r = Wait(watched, "replay");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("miralux3: WIEDERGABE: "), std::string::npos) << r.err;
  EXPECT_NE(Read("d.json").find("\"RUX\""), std::string::npos) << "the replay entered its winner";
  EXPECT_EQ(Read("vodid.dat"), old);
  EXPECT_EQ(Files(), (std::vector<std::string>{"d.json", "entry.txt", "vodid.dat"}));
}

// A recording's lines reach the disk tick by tick; a write that fails is said at once, the game
// goes on and the run ends with status 1; a failed end line is said too.
TEST_F(WinnersFile, RecordingsFailLoudly) {
  {
    SCOPED_TRACE("killed while recording");
    const pid_t pid = Start(
        {"--window", "--dir", ".", "--autoplay", "--seed", "3", "--record", "r.txt"}, Windowed());
    bool moved = false;
    for (int i = 0; i < 300 && !moved; ++i) {
      std::this_thread::sleep_for(10ms);
      moved = Read("r.txt").find(" move ") != std::string::npos;
    }
    ::kill(pid, SIGKILL);
    Wait(pid);
    EXPECT_TRUE(moved) << "nothing but the seed line reached the file: " << Read("r.txt");
  }
  {
    SCOPED_TRACE("disk full during play");
    Launch how = Windowed();
    how.file_size_limit = 40;
    const pid_t pid =
        Start({"--window", "--dir", ".", "--autoplay", "--seed", "3", "--record", "full.txt"}, how);
    EXPECT_TRUE(SaidSoon("full.txt: the recording could not be written (File too large)"));
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "the game went on";
    ::kill(pid, SIGTERM);
    const RunResult run = Wait(pid);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(LineCount(run.err), 2) << run.err;  // the demo's line and the failed write
    mx::InputScript script;
    std::string error;
    EXPECT_TRUE(mx::ReadInputScript((game / "full.txt").string(), script, error)) << error;
  }
  {
    SCOPED_TRACE("disk full at the end line");
    Launch how = Windowed();
    how.file_size_limit = 7;  // "seed 1\n"
    const pid_t pid = Start({"--window", "--dir", ".", "--seed", "1", "--record", "end.txt"}, how);
    std::this_thread::sleep_for(500ms);
    ::kill(pid, SIGTERM);
    const RunResult run = Wait(pid);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("end.txt: the recording's end line could not be written"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Read("end.txt"), "seed 1\n");
  }
}

// SIGHUP and SIGQUIT end a window game as SIGTERM does: the recording complete, the dump written,
// no temporary left.
TEST_F(WinnersFile, HangUpEndsAWindowGameWhole) {
  for (int signal_number : {SIGHUP, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    fs::remove(game / "r.txt");
    fs::remove(game / "d.json");
    const pid_t pid =
        Start({"--window", "--dir", ".", "--seed", "5", "--record", "r.txt", "--dump", "d.json"},
              Windowed());
    std::this_thread::sleep_for(700ms);
    ::kill(pid, signal_number);
    const RunResult run = Wait(pid);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string recording = Read("r.txt");
    EXPECT_TRUE(recording.starts_with("seed 5\n")) << recording;
    EXPECT_TRUE(recording.ends_with(" end\n")) << recording;
    EXPECT_TRUE(fs::exists(game / "d.json"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"d.json", "r.txt"}));
  }
}

// A cut last line is never read at a meaning it did not have: each of these reads as its whole
// lines, with one line saying where the file was cut.
TEST_F(WinnersFile, CutLastLinesAreLeftOut) {
  const std::string whole = "seed 4\n20 move 51 200\n21 down left\n22 up left\n22 click\n";
  Write("whole.txt", whole);
  ASSERT_EQ(RunHeadless(40, {"--input", "whole.txt", "--dump", "whole.json"}).status, 0);
  struct Case {
    std::string text;
    const char* line;
  };
  const std::vector<Case> cases = {
      {whole + "23 down left", "cut.txt:6: "},  // of "23 down left ctrl"
      {whole + "15", "cut.txt:6: "},
      {whole + "25 move 51 20", "cut.txt:6: "},  // of "25 move 51 200"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("cut.txt", c.text);
    const RunResult run = RunHeadless(40, {"--input", "cut.txt", "--dump", "cut.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.err.rfind(
            std::string("miralux3: ") + c.line + "the file ends in the middle of this line", 0),
        0u)
        << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_EQ(Read("cut.json"), Read("whole.json"));
  }
  // "seed 4" of "seed 42": the seed is not taken, the run is seeded as the command line says.
  Write("seed.txt", "seed 4");
  Write("none.txt", "");
  RunResult run = RunHeadless(20, {"--input", "seed.txt", "--seed", "42", "--dump", "s.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("seed.txt:1: the file ends in the middle"), std::string::npos) << run.err;
  run = RunHeadless(20, {"--input", "none.txt", "--seed", "42", "--dump", "n.json"});
  EXPECT_EQ(Read("s.json"), Read("n.json"));
  // Lines ended by CR alone read as lines.
  std::string cr = whole;
  std::replace(cr.begin(), cr.end(), '\n', '\r');
  Write("cr.txt", cr);
  run = RunHeadless(40, {"--input", "cr.txt", "--dump", "cr.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read("cr.json"), Read("whole.json"));
}

// Temporaries whose writer has ended are removed at the next start, with one line; a live
// writer's, another user's and anything else hidden stay.
TEST_F(WinnersFile, LeftoversOfEndedRunsAreRemoved) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string dead = std::to_string(ended), live = std::to_string(::getpid());
  fs::create_directory(game / "out");
  Write(".vodid.dat." + dead + "-0.tmp", "half");
  Write("out/.d.json." + dead + "-12.tmp", "half");
  Write(".vodid.dat." + live + "-0.tmp", "a live writer's");
  Write(".hidden.tmp", "not a writer's");
  Write(".vodid.dat." + dead + "-x.tmp", "not a writer's name");
  Write(".other.dat." + dead + "-1.tmp", "another user's");
  ASSERT_EQ(::chown((game / (".other.dat." + dead + "-1.tmp")).c_str(), kNobody, kNobody), 0);
  const RunResult run = RunHeadless(11, {"--dump", "out/d.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("removed 2 temporary files left by ended runs in "), std::string::npos)
      << run.err;
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
  EXPECT_FALSE(fs::exists(game / (".vodid.dat." + dead + "-0.tmp")));
  EXPECT_FALSE(fs::exists(game / "out" / (".d.json." + dead + "-12.tmp")));
  EXPECT_EQ(Read(".vodid.dat." + live + "-0.tmp"), "a live writer's");
  EXPECT_EQ(Read(".hidden.tmp"), "not a writer's");
  EXPECT_TRUE(fs::exists(game / (".vodid.dat." + dead + "-x.tmp")));
  EXPECT_EQ(Read(".other.dat." + dead + "-1.tmp"), "another user's");
}

// The one-time copy of an old ./vodid.dat into the data folder: refused by the folder, it says
// so, leaves no empty file and is tried again; once the folder lets it, the copy is whole.
TEST_F(WinnersFile, OldWinnersFileIsCopiedWholeOrTriedAgain) {
  const std::string old = FullTable();
  Write("vodid.dat", old);
  Write("end.txt", "seed 1\n12 end\n");
  const fs::path home = root / "home", data = home / ".local/share/miralux3";
  fs::create_directories(data);
  Own(game, kNobody, 0755);
  Launch how = Windowed();
  how.nobody = true;
  how.env.push_back("HOME=" + home.string());
  how.env.push_back("XDG_DATA_HOME=");
  RunResult run = Run({"--window", "--replay", "end.txt"}, how);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(" could not be copied to " + (data / "vodid.dat").string() +
                         " (tried again at the next start): "),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(data / "vodid.dat"));
  EXPECT_TRUE(fs::is_empty(data)) << "a temporary was left";
  Own(data, kNobody, 0755);
  run = Run({"--window", "--replay", "end.txt"}, how);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(" was copied to " + (data / "vodid.dat").string()), std::string::npos)
      << run.out;
  EXPECT_EQ(Contents(data / "vodid.dat"), old);
  EXPECT_EQ(Read("vodid.dat"), old);
}

// A save keeps the file's mode and owner: a 0600 file stays 0600, another user's stays theirs.
TEST_F(WinnersFile, SavingKeepsModeAndOwner) {
  struct Case {
    const char* name;
    bool nobody;
    uid_t owner;
    mode_t mode;
  };
  for (const Case& c : {Case{"root saves nobody's 0600 file", false, kNobody, 0600},
                        Case{"nobody saves its own 0640 file", true, kNobody, 0640},
                        Case{"root saves its own 0604 file", false, 0, 0604}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(game / "vodid.dat");
    Own(game, kNobody, 0755);
    Write("entry.txt", EntryScript());
    mx::ScoreTable empty;
    mx::ClearScoreTable(empty);
    Write("vodid.dat", mx::EncodeScoreFile(empty));
    Own(game / "vodid.dat", c.owner, c.mode);
    Launch how;
    how.nobody = c.nobody;
    const RunResult run = Run({"--headless", "--frames", "760", "--input", "entry.txt"}, how);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Holds(NamesIn(Read("vodid.dat")), "RUX"));
    struct stat st {};
    ASSERT_EQ(::stat((game / "vodid.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(st.st_uid, c.owner);
  }
}

// The smaller things: --dir names a folder that is there, and an argument with control
// characters shows in one escaped line.
TEST_F(WinnersFile, ArgumentsAreCheckedAndShownSafely) {
  RunResult run = RunHeadless(11, {"--dir", "no/such/folder"});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "miralux3: --dir 'no/such/folder': no such folder\n");
  EXPECT_FALSE(fs::exists(game / "no"));
  run = RunHeadless(11, {"--dump", "no\nsuch\x1b[2J/d.json"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
  EXPECT_NE(run.err.find("no\\nsuch\\x1b[2J/d.json"), std::string::npos) << run.err;
}

}  // namespace
