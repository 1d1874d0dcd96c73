/*
 * Checks on real files that an output reaches its path only when it is committed. A test opens a
 * PendingFile on a path, writes and commits; a file destroyed before the commit must leave the old
 * target alone. Failures come back as false with a text in `error`. Two tests go past this cycle:
 * one puts its own file calls underneath to watch the folder flush and make it fail, the other
 * opens a path through a chain of links.
 */
#include "files/pending_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mx {
namespace {

namespace fs = std::filesystem;

class PendingFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs apart; a folder left by a crashed
    // process with the same id is cleared first.
    dir =
        fs::temp_directory_path() / ("mx_pending_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A file that cannot be opened gives "", the same as an empty one.
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir;
};

TEST_F(PendingFileTest, AppearsOnlyWhenCommitted) {
  const std::string path = (dir / "out.json").string();
  std::string error;
  PendingFile file;
  ASSERT_TRUE(file.Open(path, error)) << error;
  ASSERT_TRUE(file.Write("{}\n", error)) << error;
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(Contents(path), "{}\n");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PendingFileTest, AnAbandonedFileLeavesTheOldOneAndNoTemporary) {
  const std::string path = (dir / "out.json").string();
  std::ofstream(path) << "old";
  {
    // The inner scope destroys the PendingFile without a Commit, before the checks below.
    std::string error;
    PendingFile file;
    ASSERT_TRUE(file.Open(path, error)) << error;
    ASSERT_TRUE(file.Write("half", error)) << error;
  }
  EXPECT_EQ(Contents(path), "old");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PendingFileTest, RefusesPathsThatCannotBeWritten) {
  for (const fs::path& path : {dir / "missing" / "out.json", dir}) {
    std::string error;
    PendingFile file;
    EXPECT_FALSE(file.Open(path.string(), error));
    EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << error;
  }
}

// The rename is kept only once the folder is on the disk: the folder is flushed after it, and a
// folder that cannot be flushed is told, though the file is written.
TEST_F(PendingFileTest, TheFolderIsFlushedAfterTheRename) {
  class Watched : public FileSeam {
   public:
    int Rename(const char* from, const char* to) override {
      renamed = true;
      return FileSeam::Rename(from, to);
    }
    int Fsync(int fd) override {
      struct stat st {};
      if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        // The flush of the file itself does not count: the flag needs a folder, flushed after the
        // rename. It is set before the failure below, so the failing round records it too.
        folder_after_rename = folder_after_rename || renamed;
        if (fail_folder) {
          errno = EIO;
          return -1;
        }
      }
      return FileSeam::Fsync(fd);
    }
    bool renamed = false, folder_after_rename = false, fail_folder = false;
  };
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail);
    Watched files;
    files.fail_folder = fail;
    const std::string path = (dir / "out.json").string();
    std::string error;
    PendingFile file(files);
    ASSERT_TRUE(file.Open(path, error)) << error;
    ASSERT_TRUE(file.Write("{}\n", error)) << error;
    // True even when the folder flush fails: the file is in place by then, and the problem is told
    // by Note().
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_TRUE(files.folder_after_rename);
    EXPECT_EQ(Contents(path), "{}\n");
    EXPECT_EQ(file.Note(), fail ? path +
                                      ": written, but its folder was not flushed to the disk "
                                      "(Input/output error)"
                                : "");
  }
}

// Links are followed as far as the system follows them: 40 hops, not one more.
TEST_F(PendingFileTest, LinkChainsAreFollowedUpToForty) {
  for (const int hops : {1, 9, 25, 40, 41}) {
    SCOPED_TRACE(hops);
    // The previous round left l0 and a written file at the chain's end, and create_symlink throws
    // on a name that exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // One hop makes l0 -> l1 with l1 missing: the chain ends at a file that does not exist until
    // the commit.
    for (int k = 0; k < hops; ++k)
      fs::create_symlink("l" + std::to_string(k + 1), dir / ("l" + std::to_string(k)));
    const std::string last = "l" + std::to_string(hops);
    std::string error;
    PendingFile file;
    const bool opened = file.Open((dir / "l0").string(), error);
    EXPECT_EQ(opened, hops <= 40) << error;
    if (!opened) {
      EXPECT_NE(error.find("too many symbolic links"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(file.Write("x", error)) << error;
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_EQ(Contents(dir / last), "x") << "the chain's end is written";
    EXPECT_TRUE(fs::is_symlink(dir / "l0"));
  }
}

}  // namespace
}  // namespace mx
