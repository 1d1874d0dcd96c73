#include "files/pending_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mx {
namespace {

namespace fs = std::filesystem;

class PendingFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("mx_pending_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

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

}  // namespace
}  // namespace mx
