// The winners file survives a kill at any moment of a save: whatever instant the process dies,
// "vodid.dat" is a whole table that holds every winner whose save had ended before the kill, also
// while a second game saves its own winners into the same file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "files/score_store.h"
#include "platform/temp_dir.h"
#include "screens/score_file.h"
#include "screens/score_merge.h"

namespace mx {
namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Winner n of writer w: its own game type and points no other winner has, rising with n.
struct Winner {
  int type;
  std::string name;
  int32_t points;
};
Winner WinnerOf(int writer, int n) {
  return {n % kGameTypes + 1, std::string(1, static_cast<char>('A' + writer)) + std::to_string(n),
          100 + 2 * n + writer};
}

// Saves winner after winner, telling `report` the number of each once its save has returned.
[[noreturn]] void SaveForever(const std::string& path, int writer, int report) {
  ScoreFileStore store(path);
  ScoreTable table;
  if (!store.Load(table).empty()) _exit(3);
  for (int n = 0;; ++n) {
    const Winner w = WinnerOf(writer, n);
    InsertWinner(table, w.type, w.name, w.points);
    if (const std::string problem = store.Save(table); !problem.empty()) {
      std::fprintf(stderr, "writer %d: %s\n", writer, problem.c_str());
      _exit(4);
    }
    if (::write(report, &n, sizeof n) != sizeof n) _exit(5);
    // A game saves once a winner is entered, never back to back: the pause lets the other
    // writer take the folder's lock, which nothing hands over in turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class WinnersKill : public TempDirTest {};

TEST_F(WinnersKill, AKilledMergingSaveLeavesEveryWinnerSavedBefore) {
  const std::string path = PathOf("vodid.dat");
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> wait_us(0, 20000);
  int rounds_with_both = 0, most = -1;
  for (int round = 0; round < 200; ++round) {
    ::unlink(path.c_str());
    int pipes[2][2];
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
      ASSERT_EQ(::pipe(pipes[w]), 0);
      children[w] = fork();
      ASSERT_GE(children[w], 0);
      if (children[w] == 0) {
        ::close(pipes[w][0]);
        SaveForever(path, w, pipes[w][1]);
      }
      ::close(pipes[w][1]);
    }
    // Every other round waits for a first save of each writer, so that however slow the machine
    // is, kills also fall while both are saving into a file that holds the other's winners.
    int saved[2] = {-1, -1};
    if (round % 2 == 1) {
      for (int w = 0; w < 2; ++w) {
        int n = 0;
        if (::read(pipes[w][0], &n, sizeof n) == sizeof n) saved[w] = n;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
    // The first writer dies at a random instant; the second right after, in the middle of its
    // own saves.
    for (int w = 0; w < 2; ++w) {
      kill(children[w], SIGKILL);
      int status = 0;
      ASSERT_EQ(waitpid(children[w], &status, 0), children[w]);
      ASSERT_TRUE(WIFSIGNALED(status)) << "writer " << w << " stopped by itself with "
                                       << WEXITSTATUS(status) << ", round " << round;
    }
    // Every save that had returned, and at most one more of each writer.
    for (int w = 0; w < 2; ++w) {
      int n = 0;
      while (::read(pipes[w][0], &n, sizeof n) == sizeof n) saved[w] = n;
      ::close(pipes[w][0]);
    }
    const std::string now = Bytes(path);
    if (saved[0] < 0 && saved[1] < 0 && now.empty()) continue;
    ASSERT_EQ(now.size(), size_t(kScoreFileSize)) << "round " << round;
    ScoreTable table;
    ASSERT_EQ(DecodeScoreFile(now, table), "") << "round " << round;
    std::map<std::pair<int, std::string>, int32_t> in_file;
    for (int g = 1; g <= kGameTypes; ++g)
      for (int p = 1; p <= kPlaces; ++p)
        in_file[{g, table.WinnerName[g][p]}] = table.WinnerPoints[g][p];
    for (int w = 0; w < 2; ++w) {
      for (int n = 0; n <= saved[w]; ++n) {
        const Winner win = WinnerOf(w, n);
        if (in_file.contains({win.type, win.name})) continue;
        // Pushed out only by five better winners of its game type.
        int better = 0;
        for (int p = 1; p <= kPlaces; ++p) better += table.WinnerPoints[win.type][p] > win.points;
        ASSERT_EQ(better, kPlaces) << "round " << round << ": " << win.name << " is lost";
      }
    }
    rounds_with_both += saved[0] >= 0 && saved[1] >= 0;
    most = std::max({most, saved[0], saved[1]});
  }
  EXPECT_GT(rounds_with_both, 0) << "the kills all fell before the saves; most saves " << most;
}

}  // namespace
}  // namespace mx
