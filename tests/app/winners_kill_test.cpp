// The winners file survives a kill at any moment of a write: whatever instant the process dies,
// "vodid.dat" is one of the two whole tables it was switching between.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "files/score_store.h"
#include "platform/temp_dir.h"
#include "screens/score_file.h"

namespace mx {
namespace {

ScoreTable Table(int points) {
  ScoreTable t;
  ClearScoreTable(t);
  for (int g = 1; g <= kGameTypes; ++g) {
    for (int p = 1; p <= kPlaces; ++p) {
      t.WinnerName[g][p] = "W" + std::to_string(points);
      t.WinnerPoints[g][p] = points + 10 * g + p;
    }
  }
  return t;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class WinnersKill : public TempDirTest {};

TEST_F(WinnersKill, AKilledWriterLeavesOneWholeTable) {
  const std::string path = PathOf("vodid.dat");
  const ScoreTable a = Table(1000), b = Table(2000);
  const std::string a_bytes = EncodeScoreFile(a), b_bytes = EncodeScoreFile(b);
  ASSERT_EQ(ScoreFileStore(path).Save(a), "");
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> wait_us(0, 3000);
  int saw_a = 0, saw_b = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ScoreFileStore store(path);
      for (int n = 0;; ++n) {
        if (!store.Save(n % 2 == 0 ? b : a).empty()) _exit(3);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wait_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
    const std::string now = Bytes(path);
    ASSERT_TRUE(now == a_bytes || now == b_bytes)
        << "round " << round << ": " << now.size() << " bytes, neither table";
    (now == a_bytes ? saw_a : saw_b) += 1;
  }
  EXPECT_GT(saw_a, 0);
  EXPECT_GT(saw_b, 0) << "the kills all fell before the first rename";
}

}  // namespace
}  // namespace mx
