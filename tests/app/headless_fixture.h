// Runs the real game binary headless in a scratch game directory.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mx_test {

namespace fs = std::filesystem;
using nlohmann::json;

// `status` is the exit code of a normal end and -1 when the process ended in another way, such as
// by a signal.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The game and its pictures where the unprivileged user can reach them. A checkout may lie in a
// folder only its owner may enter (`mktemp -d` makes one), so runs as 65534 take copies in the
// temporary folder, made once per test program and removed when it ends.
inline const fs::path& ReachableBuild() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("mx_build_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    fs::permissions(d, fs::perms(0755));
    fs::copy(MX_BUILD_DIR "/res", d / "res", fs::copy_options::recursive);
    fs::copy_file(MX_GAME_BINARY, d / "miralux3");
    return d;
  }();
  // Registered once the path is made, so it runs before the path is destroyed.
  static const bool removed_at_exit = std::atexit([] { fs::remove_all(ReachableBuild()); }) == 0;
  (void)removed_at_exit;
  return dir;
}

// How a run is started besides its arguments.
struct Launch {
  bool nobody = false;           // as the unprivileged user 65534, through setpriv
  std::vector<std::string> env;  // NAME=VALUE, added to the environment
  long file_size_limit = -1;     // RLIMIT_FSIZE in bytes, as a full disk would stop writes
  std::string tag;               // runs at once need their own stdout and stderr files
};

class HeadlessRun : public testing::Test {
 protected:
  void SetUp() override {
    root =
        fs::temp_directory_path() / ("mx_headless_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    game = root / "game";
    fs::create_directories(game);
    // The pictures are linked, not copied. Removing the link or the whole tree leaves the build's
    // own res folder untouched, since remove_all does not follow links.
    fs::create_directory_symlink(fs::absolute(MX_BUILD_DIR "/res"), game / "res");
  }
  void TearDown() override { fs::remove_all(root); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(game / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) { return Contents(game / name); }
  json ReadJson(const std::string& name) { return json::parse(Read(name)); }

  // Starts the game in `game` with its output going to files beside it.
  pid_t Start(const std::vector<std::string>& args, const Launch& how = {}) {
    const fs::path out = root / (how.tag + "stdout.txt"), err = root / (how.tag + "stderr.txt");
    // A run with a file size limit could not write its messages to a file: they come through a
    // pipe, copied to the file as they come.
    int relay[2] = {-1, -1};
    if (how.file_size_limit >= 0 && pipe(relay) != 0) return -1;
    std::string binary = MX_GAME_BINARY;
    if (how.nobody) {
      binary = (ReachableBuild() / "miralux3").string();
      // The game folder's pictures, seen through the copies 65534 can read.
      const fs::path res = game / "res";
      if (fs::is_symlink(res) && fs::read_symlink(res) == fs::absolute(MX_BUILD_DIR "/res")) {
        fs::remove(res);
        fs::create_directory_symlink(ReachableBuild() / "res", res);
      }
    }
    pid_t pid = fork();
    if (pid == 0) {
      std::vector<std::string> all;
      if (how.nobody)
        all = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
      all.push_back(binary);
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out_fd < 0 || err_fd < 0 || chdir(game.c_str()) != 0) _exit(127);
      dup2(out_fd, 1);
      dup2(relay[1] >= 0 ? relay[1] : err_fd, 2);
      for (const std::string& e : how.env) putenv(const_cast<char*>(strdup(e.c_str())));
      if (how.file_size_limit >= 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(how.file_size_limit),
                           static_cast<rlim_t>(how.file_size_limit)};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      execv(argv[0], argv.data());
      _exit(127);
    }
    if (relay[0] >= 0) {
      close(relay[1]);
      relays_[pid] = std::thread([from = relay[0], err] {
        char buffer[4096];
        for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;)
          std::ofstream(err, std::ios::binary | std::ios::app).write(buffer, got);
        close(from);
      });
    }
    return pid;
  }

  // The copy of a relayed run's messages is complete once the run has ended.
  void EndRelay(pid_t pid) {
    auto it = relays_.find(pid);
    if (it == relays_.end()) return;
    it->second.join();
    relays_.erase(it);
  }
  std::map<pid_t, std::thread> relays_;

  // Waits for a started run; a run ended by a signal has status -1.
  RunResult Wait(pid_t pid, const std::string& tag = "") {
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    EndRelay(pid);
    RunResult result;
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    result.out = Contents(root / (tag + "stdout.txt"));
    result.err = Contents(root / (tag + "stderr.txt"));
    return result;
  }

  // The same, but a run still going after `ms` milliseconds is killed and has status -2.
  RunResult WaitUpTo(pid_t pid, int ms, const std::string& tag = "") {
    int wait_status = 0;
    pid_t done = 0;
    for (int waited = 0; waited < ms && (done = waitpid(pid, &wait_status, WNOHANG)) == 0;
         waited += 5)
      usleep(5000);
    RunResult result;
    if (done != pid) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      result.status = -2;
    } else {
      result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    }
    EndRelay(pid);
    result.out = Contents(root / (tag + "stdout.txt"));
    result.err = Contents(root / (tag + "stderr.txt"));
    return result;
  }

  RunResult Run(const std::vector<std::string>& args, const Launch& how = {}) {
    return Wait(Start(args, how), how.tag);
  }

  // Builds the common start of the command line. RunHeadless(60, {"--seed", "1"}) becomes
  // --headless --frames 60 --seed 1.
  RunResult RunHeadless(int frames, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames)};
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  }

  fs::path root;
  fs::path game;
};

}  // namespace mx_test
