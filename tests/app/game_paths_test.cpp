// Where the pictures, the winners file and the screenshots are found, in every kind of run.
#include "files/game_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace mx {
namespace {

namespace fs = std::filesystem;

// Runs each test inside its own temporary tree, with root_/work as the working directory, because
// relative results such as "res" and "vodid.dat" are resolved against it. The working directory
// belongs to the whole process, so it has to be put back afterwards.
class GamePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's folders. Whatever an earlier run left under the same name is removed first.
    root_ = fs::temp_directory_path() /
            ("mx_paths_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "work");
    old_cwd_ = fs::current_path();
    fs::current_path(root_ / "work");
  }
  void TearDown() override {
    // The order matters: the process leaves the tree before it is deleted, so it never stands in a
    // removed directory.
    fs::current_path(old_cwd_);
    fs::remove_all(root_);
  }
  // One file of a single byte is enough for a folder to count as holding the pictures; its content
  // is not looked at by these tests.
  void MakePictures(const fs::path& res) {
    fs::create_directories(res / "schriftz");
    std::ofstream(res / "schriftz/font1gruen.bmp") << "x";
  }
  // The environment holds HOME and nothing else, so the real user's settings cannot influence a
  // result. The folders named here do not exist until a test creates them, and dir stays unset.
  PathInputs Inputs() {
    PathInputs in;
    in.executable_dir = (root_ / "prefix/bin").string();
    in.install_data_dir = (root_ / "elsewhere/share/miralux3").string();
    in.env["HOME"] = (root_ / "home").string();
    return in;
  }
  fs::path root_, old_cwd_;
};

// Neither res nor /g/res is created here: with only a directory given, the names are put together
// without looking for pictures.
TEST_F(GamePathsTest, HeadlessKeepsTheWorkingDirectoryContract) {
  const GamePaths p = HeadlessPaths(std::nullopt);
  EXPECT_EQ(p.resource_dir, "res");
  EXPECT_EQ(p.score_file, "vodid.dat");
  const GamePaths d = HeadlessPaths(std::string("/g"));
  EXPECT_EQ(d.resource_dir, "/g/res");
  EXPECT_EQ(d.score_file, "/g/vodid.dat");
}

// A headless run takes res/ from the game directory, else where playing finds the pictures; the
// winners file stays in the game directory. With no pictures anywhere one line says where it
// looked.
TEST_F(GamePathsTest, HeadlessWithoutResTakesThePicturesWherePlayingFindsThem) {
  PathInputs in = Inputs();
  GamePaths p = HeadlessPaths(in);
  // The message lists the places in the order they were tried, the game directory's res before the
  // one beside the executable.
  EXPECT_NE(p.no_pictures.find("looked in res, " + (root_ / "prefix/bin/res").string()),
            std::string::npos)
      << p.no_pictures;
  EXPECT_NE(p.no_pictures.find("--dir"), std::string::npos);
  MakePictures(root_ / "elsewhere/share/miralux3/res");
  p = HeadlessPaths(in);
  EXPECT_EQ(p.no_pictures, "");
  EXPECT_EQ(p.resource_dir, (root_ / "elsewhere/share/miralux3/res").string());
  EXPECT_EQ(p.score_file, "vodid.dat");
  // A res in the working directory now wins over the installed pictures, which are still there.
  MakePictures(root_ / "work/res");
  EXPECT_EQ(HeadlessPaths(in).resource_dir, "res");
  // With a game directory set, the work/res made above no longer counts. As game has no res of its
  // own, the search falls through to the installed pictures, while the winners file still goes to
  // game.
  in.dir = (root_ / "game").string();
  p = HeadlessPaths(in);
  EXPECT_EQ(p.resource_dir, (root_ / "elsewhere/share/miralux3/res").string());
  EXPECT_EQ(p.score_file, (root_ / "game/vodid.dat").string());
}

TEST_F(GamePathsTest, PicturesBesideTheExecutableFirstThenTheInstallPrefix) {
  PathInputs in = Inputs();
  // The places are filled from lower to higher rank: share under the prefix is found while bin/res
  // is missing, then bin/res takes over. Removing the whole prefix finally leaves only
  // install_data_dir.
  MakePictures(root_ / "prefix/share/miralux3/res");
  EXPECT_EQ(PlayPaths(in).resource_dir, (root_ / "prefix/share/miralux3/res").string());
  MakePictures(root_ / "prefix/bin/res");
  EXPECT_EQ(PlayPaths(in).resource_dir, (root_ / "prefix/bin/res").string());
  fs::remove_all(root_ / "prefix");
  MakePictures(root_ / "elsewhere/share/miralux3/res");
  EXPECT_EQ(PlayPaths(in).resource_dir, (root_ / "elsewhere/share/miralux3/res").string());
}

TEST_F(GamePathsTest, WinnersFileInTheXdgDataFolder) {
  PathInputs in = Inputs();
  EXPECT_EQ(PlayPaths(in).score_file, (root_ / "home/.local/share/miralux3/vodid.dat").string());
  in.env["XDG_DATA_HOME"] = (root_ / "data").string();
  EXPECT_EQ(PlayPaths(in).score_file, (root_ / "data/miralux3/vodid.dat").string());
  in.env["XDG_DATA_HOME"] = "relative/data";  // not absolute: ignored, the default folder is used
  EXPECT_EQ(PlayPaths(in).score_file, (root_ / "home/.local/share/miralux3/vodid.dat").string());
  // A given directory overrides both XDG_DATA_HOME and HOME, and its res is returned although no
  // such folder was made.
  in.dir = (root_ / "game").string();
  EXPECT_EQ(PlayPaths(in).score_file, (root_ / "game/vodid.dat").string());
  EXPECT_EQ(PlayPaths(in).resource_dir, (root_ / "game/res").string());
}

TEST_F(GamePathsTest, ScreenshotFolder) {
  PathInputs in = Inputs();
  // The miralux3 subfolder is appended to the default folder and to a configured one alike.
  EXPECT_EQ(PlayPaths(in).screenshot_dir, (root_ / "home/Pictures/miralux3").string());
  in.env["XDG_PICTURES_DIR"] = (root_ / "pics").string();
  EXPECT_EQ(PlayPaths(in).screenshot_dir, (root_ / "pics/miralux3").string());
  in.env["XDG_PICTURES_DIR"] = "relative/pics";  // not absolute: ignored, as for the data folder
  EXPECT_EQ(PlayPaths(in).screenshot_dir, (root_ / "home/Pictures/miralux3").string());
}

TEST_F(GamePathsTest, SettingsInTheXdgConfigFolderEvenWithADirectory) {
  PathInputs in = Inputs();
  const std::string home_file = (root_ / "home/.config/miralux3/settings.json").string();
  EXPECT_EQ(PlayPaths(in).settings_file, home_file);
  in.env["XDG_CONFIG_HOME"] = (root_ / "config").string();
  EXPECT_EQ(PlayPaths(in).settings_file, (root_ / "config/miralux3/settings.json").string());
  in.env["XDG_CONFIG_HOME"] = "relative/config";  // not absolute: ignored
  EXPECT_EQ(PlayPaths(in).settings_file, home_file);
  // Unlike the winners file and the pictures, the settings do not move with the directory.
  in.dir = (root_ / "game").string();
  EXPECT_EQ(PlayPaths(in).settings_file, home_file);
  // XDG_CONFIG_HOME still holds the relative path, which is ignored, so without HOME nothing is
  // left to build a path from and the result is empty.
  in.env.erase("HOME");
  EXPECT_EQ(PlayPaths(in).settings_file, "") << "no home, no place for them";
  EXPECT_EQ(HeadlessPaths(std::nullopt).settings_file, "");
}

TEST_F(GamePathsTest, AnOldWinnersFileIsCopiedOnceWithAMessage) {
  PathInputs in = Inputs();
  // This lands in root_/work. The temporary stream closes at the end of the statement, so all 976
  // bytes are on disk before PlayPaths looks.
  std::ofstream("vodid.dat") << std::string(976, 'w');
  GamePaths p = PlayPaths(in);
  EXPECT_EQ(p.legacy_score_file, "vodid.dat");
  // Starts as true, so that the check for false proves PrepareScoreFile set it.
  bool failed = true;
  const std::string told = PrepareScoreFile(p, failed);
  EXPECT_NE(told.find("copied"), std::string::npos) << told;
  EXPECT_FALSE(failed);
  EXPECT_EQ(fs::file_size(p.score_file), 976u);
  // The old file is replaced by a much shorter text, so a second copy would show as a size other
  // than 976.
  std::ofstream("vodid.dat") << "newer, but the data folder has one now";
  EXPECT_EQ(PrepareScoreFile(PlayPaths(in), failed), "") << "only once";
  EXPECT_EQ(fs::file_size(p.score_file), 976u);
}

TEST_F(GamePathsTest, DataFolderIsMadeWithoutAnOldFile) {
  const GamePaths p = PlayPaths(Inputs());
  EXPECT_EQ(p.legacy_score_file, "");
  bool failed = true;
  // No message, as nothing was copied, but the folder for the winners file must exist afterwards
  // so that a later save has somewhere to go.
  EXPECT_EQ(PrepareScoreFile(p, failed), "");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(fs::is_directory(fs::path(p.score_file).parent_path()));
}

}  // namespace
}  // namespace mx
