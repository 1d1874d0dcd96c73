// The headless outputs and the input script as files: two options that lead to one file, targets
// that are not regular files, links planted or given, and a run ended by a signal.
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include "app/headless_fixture.h"

namespace {

using namespace mx_test;
namespace fs = std::filesystem;

const char kScript[] = "seed 7\n12 move 400 300\n";

// One command line and the outcome it must have. `prepare` may be null; otherwise it runs in the
// fresh game folder before the program starts. `refused` and `says` are independent: an output
// that is a link is accepted and still gets a line on standard error.
struct PathCase {
  const char* name;
  std::function<void(const fs::path& game)> prepare;
  std::vector<std::string> args;
  bool refused;
  const char* says;                    // in the one line on standard error; "" for none
  std::vector<std::string> untouched;  // files that keep their bytes
  std::vector<std::string> written;    // regular files that must hold a whole output
};

// Temporaries() is the check both tests lean on: they expect it to be empty once a run is over,
// whether the run finished, was refused or was ended by a signal.
class OutputPaths : public HeadlessRun {
 protected:
  // symlink_status does not follow links, so a link to a regular file is not regular here. That is
  // why the last case lists real/d, and not d, as written.
  static bool IsRegular(const fs::path& path) {
    return fs::is_regular_file(fs::symlink_status(path));
  }
  // The writers' temporaries: hidden names beside their targets.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> names;
    // The iterator does not enter linked folders by default, so the pictures behind the res link
    // are not searched.
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
      const std::string name = entry.path().filename().string();
      // A leading dot is what counts: out.tmp and d.tmp, which belong to the cases themselves, are
      // not taken for temporaries.
      if (name.starts_with(".")) names.push_back(name);
    }
    return names;
  }
};

TEST_F(OutputPaths, EachPathLeadsToItsOwnFileOrTheRunIsRefused) {
  auto write = [](const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  };
  const std::vector<PathCase> cases = {
      {"same file, one path with ./",
       nullptr,
       {"--dump", "a", "--screenshot", "./a"},
       true,
       "./a: names the same file as a",
       {},
       {}},
      {"same file through the parent folder",
       nullptr,
       {"--dump", "a", "--trace", "../game/a"},
       true,
       "names the same file as a",
       {},
       {}},
      {"absolute and relative",
       nullptr,
       {"--trace", "a", "--dump", "GAME/a"},
       true,
       "a: names the same file as /",
       {},
       {}},
      {"hard links of one file",
       [&](const fs::path& g) {
         // Two names for one file, neither a link to the other: the paths differ even when fully
         // resolved, so only the file's identity shows the clash.
         write(g / "b", "old b");
         fs::create_hard_link(g / "b", g / "c");
       },
       {"--dump", "b", "--trace", "c"},
       true,
       "c: names the same file as b",
       {"b"},
       {}},
      {"a link and its target",
       [&](const fs::path& g) {
         write(g / "t", "old t");
         fs::create_symlink("t", g / "l");
       },
       {"--dump", "l", "--trace", "t"},
       true,
       "t: names the same file as l",
       {"t"},
       {}},
      {"a dangling link and its future target",
       [](const fs::path& g) { fs::create_symlink("later", g / "l"); },
       {"--dump", "l", "--trace", "later"},
       true,
       "later: names the same file as l",
       {},
       {}},
      {"the input script as an output",
       [&](const fs::path& g) { write(g / "s", kScript); },
       {"--input", "s", "--dump", "./s"},
       true,
       "./s: names the same file as s",
       {"s"},
       {}},
      {"an output beside another's old temporary name",
       nullptr,
       {"--dump", "out", "--trace", "out.tmp"},
       false,
       "",
       {},
       {"out", "out.tmp"}},
      {"the input at an output's old temporary name",
       [&](const fs::path& g) { write(g / "x.tmp", kScript); },
       {"--input", "x.tmp", "--dump", "x"},
       false,
       "",
       {"x.tmp"},
       {"x"}},
      {"the winners file as the dump",
       [&](const fs::path& g) { write(g / "vodid.dat", std::string(976, '\0')); },
       {"--dump", "vodid.dat"},
       true,
       "vodid.dat: names the same file as vodid.dat (--dump and the winners file)",
       {"vodid.dat"},
       {}},
      {"the winners file, not yet there, as the trace",
       nullptr,
       {"--trace", "./vodid.dat"},
       true,
       "./vodid.dat: names the same file as vodid.dat (--trace and the winners file)",
       {},
       {}},
      {"a picture as the dump",
       nullptr,
       {"--dump", "res/schriftz/font1gruen.bmp"},
       true,
       "res/schriftz/font1gruen.bmp: names the same file as res/schriftz/font1gruen.bmp (--dump "
       "and a picture)",
       {"res/schriftz/font1gruen.bmp"},
       {}},
      {"a picture through its real folder as the screenshot",
       nullptr,
       {"--screenshot", "RES/steine/steinem.bmp"},
       true,
       "(--screenshot and a picture)",
       {"res/steine/steinem.bmp"},
       {}},
      {"the damaged copy as the trace",
       nullptr,
       {"--trace", "vodid.dat.damaged"},
       true,
       "(--trace and the winners file's damaged copy)",
       {},
       {}},
      {"a device",
       nullptr,
       {"--dump", "/dev/null"},
       true,
       "/dev/null: is a device, not a regular file",
       {},
       {}},
      {"a folder",
       [](const fs::path& g) { fs::create_directory(g / "f"); },
       {"--trace", "f"},
       true,
       "f: is a folder, not a regular file",
       {},
       {}},
      {"a folder spelt with a slash",
       [](const fs::path& g) { fs::create_directory(g / "f"); },
       {"--trace", "f/"},
       true,
       "f/: cannot write: names a folder",
       {},
       {}},
      {"a FIFO",
       [](const fs::path& g) { ASSERT_EQ(::mkfifo((g / "p").c_str(), 0644), 0); },
       {"--dump", "p"},
       true,
       "p: is a FIFO, not a regular file",
       {},
       {}},
      {"a link planted at the old temporary name",
       [&](const fs::path& g) {
         // A writer that opened d.tmp for its own use would go through the link and overwrite v; v
         // must keep its bytes while d is written.
         write(g / "v", "victim");
         fs::create_symlink("v", g / "d.tmp");
       },
       {"--dump", "d"},
       false,
       "",
       {"v"},
       {"d"}},
      {"an output that is a link",
       [&](const fs::path& g) {
         // Must stay the last row: the check after the loop looks at the d that this case leaves
         // behind.
         fs::create_directory(g / "real");
         write(g / "real" / "d", "old");
         fs::create_symlink("real/d", g / "d");
       },
       {"--dump", "d"},
       false,
       "d: is a symbolic link; writing its target ",
       {},
       {"real/d"}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder. remove_all deletes the res link itself and does not
    // go through it to the build's pictures.
    fs::remove_all(root);
    fs::create_directories(game);
    // The target is made absolute because a relative one would be resolved from the game folder.
    // Through this link the picture cases name the build's real files.
    fs::create_directory_symlink(fs::absolute(MX_BUILD_DIR "/res"), game / "res");
    if (c.prepare) c.prepare(game);
    std::map<std::string, std::string> before;
    for (const std::string& name : c.untouched) before[name] = Read(name);
    std::vector<std::string> args = c.args;
    // GAME/ and RES/ stand for folders known only at run time: GAME/a becomes the full path of a
    // in the game folder, and RES/steine/steinem.bmp the same picture by a path without the res
    // link.
    for (std::string& a : args) {
      if (a.rfind("GAME/", 0) == 0) a = (game / a.substr(5)).string();
      if (a.rfind("RES/", 0) == 0) a = (fs::canonical(MX_BUILD_DIR "/res") / a.substr(4)).string();
    }
    RunResult run = RunHeadless(12, args);
    // Two names of one file are a wrong command line; a target that cannot be written, a file
    // problem.
    const bool clash = std::string_view(c.says).find("names the same file") != std::string::npos ||
                       std::string_view(c.says).starts_with("(");
    // Accepted runs end with 0, a clash with 2, another refusal with 1: ./a beside a gives 2,
    // /dev/null gives 1.
    EXPECT_EQ(run.status, !c.refused ? 0 : clash ? 2 : 1) << run.err;
    if (*c.says == '\0') {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
      EXPECT_EQ(LineCount(run.err), 1) << run.err;
    }
    for (const std::string& name : c.untouched) EXPECT_EQ(Read(name), before[name]) << name;
    for (const std::string& name : c.written) {
      EXPECT_TRUE(IsRegular(game / name)) << name;
      EXPECT_FALSE(Read(name).empty()) << name;
    }
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  }
  EXPECT_TRUE(fs::is_symlink(game / "d")) << "the given link stays a link";
}

// SIGINT, SIGTERM, SIGHUP and SIGQUIT end a long run; its temporaries go with it and the old
// outputs stay.
TEST_F(OutputPaths, SignalsRemoveTheTemporaries) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal_number);
    // t exists before the run and d does not, so a round checks both that an old output keeps its
    // bytes and that a new one does not appear.
    Write("t", "old trace");
    const pid_t pid = fork();
    // The child leaves through _exit, which skips the exit handlers and the buffered output it
    // inherited from the test program.
    if (pid == 0) {
      // t and d are given as bare names, so the child has to stand in the game folder. A relative
      // MX_GAME_BINARY would be looked up from there too.
      if (chdir(game.c_str()) != 0) _exit(127);
      const int null_fd = open("/dev/null", O_WRONLY);
      dup2(null_fd, 2);
      execl(MX_GAME_BINARY, MX_GAME_BINARY, "--headless", "--frames", "2000000000", "--trace", "t",
            "--dump", "d", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Until both temporaries exist and the trace has grown.
    for (int i = 0; i < 500; ++i) {
      std::vector<std::string> temps = Temporaries();
      if (temps.size() == 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(Temporaries().size(), 2u);
    kill(pid, signal_number);
    int status = 0;
    waitpid(pid, &status, 0);
    // The process has to die of the signal itself; cleaning up and then exiting with a code would
    // fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    EXPECT_EQ(Read("t"), "old trace");
    EXPECT_FALSE(fs::exists(game / "d"));
  }
}

}  // namespace
