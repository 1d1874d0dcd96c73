// Runs the real game binary headless in a scratch game directory.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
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

// The game runs in root/game, while its captured output goes to root itself, so the output files
// don't mix with what the game writes.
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

  // Runs the game in `game` with its output going to files beside it.
  RunResult Run(const std::vector<std::string>& args) {
    const fs::path out = root / "stdout.txt", err = root / "stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv;
      std::string binary = MX_GAME_BINARY;
      argv.push_back(binary.data());
      // execv takes mutable char pointers, so the child points into its own copies. `binary` and
      // `copy` must stay alive and unchanged until the exec.
      std::vector<std::string> copy = args;
      for (std::string& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // The child leaves with _exit, which skips the exit handlers and stream buffers inherited
      // from the test process. Status 127 marks a start that failed.
      if (out_fd < 0 || err_fd < 0 || chdir(game.c_str()) != 0) _exit(127);
      dup2(out_fd, 1);
      dup2(err_fd, 2);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int wait_status = 0;
    // Wait first, then read: the output files are complete only once the child has ended.
    waitpid(pid, &wait_status, 0);
    RunResult result;
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    result.out = Contents(out);
    result.err = Contents(err);
    return result;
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
