/*
 * Checks the generated pictures against one table of expected sizes, keys and sample pixels. The
 * table feeds two parameterised suites, one over the whole table and one over the keyed entries,
 * and its order also matters because one test compares it index by index with PictureFiles(). Most
 * checks look at the picture as loaded into a 16-bit Surface, and the key test also compares that
 * with the 24-bit Canvas it was drawn on. The last tests use the BMP writer directly, including
 * its failure path.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assetgen/bmp_out.h"
#include "assetgen/pictures.h"
#include "platform/bitmap_file.h"
#include "tools/generated_res.h"

namespace mx {
namespace {

using assetgen::KeyColour;

// One expected picture. The clear pixel is read only by the keyed suite, so its 0, 0 in the
// KeyColour::None row has no effect.
struct FileCase {
  const char* path;
  int width;
  int height;
  KeyColour key;
  int clear_x, clear_y;  // a pixel the picture leaves out
};

// So failures and test listings name the file instead of dumping the case's bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.path;
}

// Sizes follow from the cell layouts the game cuts the pictures by. The small fonts leave the
// seventh column of every cell free.
constexpr FileCase kFiles[] = {
    {"schriftz/font1gruen.bmp", 70, 42, KeyColour::Magenta, 6, 0},
    {"schriftz/font1dgruen.bmp", 70, 42, KeyColour::Magenta, 6, 0},
    {"schriftz/font1.bmp", 70, 42, KeyColour::Magenta, 6, 0},
    {"schriftz/font2gruen.bmp", 150, 120, KeyColour::Magenta, 0, 0},
    {"schriftz/font3.bmp", 300, 240, KeyColour::Magenta, 0, 0},
    {"schriftz/font5.bmp", 150, 120, KeyColour::Magenta, 0, 0},
    {"fboden/fliesenm.bmp", 640, 280, KeyColour::None, 0, 0},
    {"layouts/layout2.bmp", 800, 600, KeyColour::Black, 300, 100},
    {"layouts/knoepfe2.bmp", 64, 864, KeyColour::Black, 0, 0},
    {"steine/felderm.bmp", 28, 208, KeyColour::Black, 0, 0},
    {"steine/schatten.bmp", 27, 54, KeyColour::Magenta, 0, 0},
    {"steine/steinem.bmp", 27, 150, KeyColour::Black, 0, 0},
    {"effekte/expl.bmp", 450, 2100, KeyColour::Black, 0, 0},
};

// KeyColour::None would also come out as black here, so callers pass only keyed cases;
// KeyedFiles() sees to that.
uint16_t KeyOf(KeyColour key) {
  return key == KeyColour::Magenta ? kMagenta565 : kBlack565;
}

class PictureFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(PictureFileTest, LoadsWithTheLaidOutSize) {
  const Surface s = testing::LoadGenerated(GetParam().path);
  EXPECT_EQ(s.width(), GetParam().width);
  EXPECT_EQ(s.height(), GetParam().height);
}

// Leaves out the floor picture, the only entry without a key, so 12 of the 13 cases remain.
std::vector<FileCase> KeyedFiles() {
  std::vector<FileCase> keyed;
  for (const FileCase& f : kFiles)
    if (f.key != KeyColour::None) keyed.push_back(f);
  return keyed;
}

class KeyedPictureTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(KeyedPictureTest, LeavesOutItsTransparentColour) {
  // Font background, rounded corners, the middle of the frame.
  const Surface s = testing::LoadGenerated(GetParam().path);
  // Has to stop the test on failure, because the next line reads a pixel.
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.at(GetParam().clear_x, GetParam().clear_y), KeyOf(GetParam().key));
}

TEST_P(KeyedPictureTest, OnlyPixelsDrawnAsKeyBecomeTheKeyOnTheDisplay) {
  // A drawn pixel that the 16-bit display turns into the key would show as a hole.
  const assetgen::Rgb key =
      GetParam().key == KeyColour::Magenta ? assetgen::kMagenta : assetgen::kBlack;
  const assetgen::Canvas& drawn = testing::DrawnPicture(GetParam().path);
  const Surface loaded = testing::LoadGenerated(GetParam().path);
  // The loop below takes its bounds from the drawn canvas and reads both pictures, so a size
  // mismatch must end the test first.
  ASSERT_EQ(loaded.width(), drawn.width());
  ASSERT_EQ(loaded.height(), drawn.height());
  // Counts disagreement in both directions: a drawn colour that turned into the key, and a drawn
  // key that loaded as something else.
  int collisions = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if ((loaded.at(x, y) == KeyOf(GetParam().key)) != (drawn.at(x, y) == key)) ++collisions;
  EXPECT_EQ(collisions, 0);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within a suite. "schriftz/font1.bmp" becomes "schriftz_font1_bmp". The cast matters because
// isalnum is undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<FileCase>& info) {
  std::string name = info.param.path;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllThirteen, PictureFileTest, ::testing::ValuesIn(kFiles), CaseName);
INSTANTIATE_TEST_SUITE_P(AllKeyed, KeyedPictureTest, ::testing::ValuesIn(KeyedFiles()), CaseName);

TEST(PictureFiles, ListsTheThirteenInLoadingOrderWithTheirKeys) {
  const auto& files = assetgen::PictureFiles();
  // Guards the loop, which would index past the end of kFiles if PictureFiles() were longer.
  ASSERT_EQ(files.size(), std::size(kFiles));
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_STREQ(files[i].path, kFiles[i].path);
    EXPECT_EQ(files[i].key, kFiles[i].key) << kFiles[i].path;
  }
}

// A file that cannot be opened gives an empty vector, not an error, so callers must check for
// that.
std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureFiles, TwoRunsWriteTheSameBytes) {
  const std::string first = testing::FreshTempDir("first_run");
  const std::string second = testing::FreshTempDir("second_run");
  std::string error;
  ASSERT_TRUE(assetgen::WriteAllPictures(first, error)) << error;
  ASSERT_TRUE(assetgen::WriteAllPictures(second, error)) << error;
  for (const FileCase& f : kFiles) {
    const std::vector<char> a = ReadBytes(first + "/" + f.path);
    const std::vector<char> b = ReadBytes(second + "/" + f.path);
    // Without this check, two missing files would compare as equal.
    EXPECT_FALSE(a.empty()) << f.path;
    EXPECT_TRUE(a == b) << f.path;
  }
}

TEST(BmpOutput, OddWidthsArePaddedAndReadBackPixelForPixel) {
  // Width 3 needs a pad byte per row; the rows are stored bottom-up.
  assetgen::Canvas c(3, 2);
  const assetgen::Rgb colours[6] = {{255, 0, 0},  {0, 255, 0},    {0, 0, 255},
                                    {10, 20, 30}, {200, 100, 50}, {255, 255, 255}};
  // Fills row by row: i = 4 lands at x = 1, y = 1. All six colours differ, so swapped rows,
  // columns or channels show up.
  for (int i = 0; i < 6; ++i) c.at(i % 3, i / 3) = colours[i];
  const std::vector<uint8_t> bytes = assetgen::EncodeBmp24(c);
  // A row is 3 * 3 = 9 bytes padded to 12, so two rows and the 54 header bytes make 78.
  EXPECT_EQ(bytes.size(), 54u + 2 * 12);
  const std::string path = testing::FreshTempDir("bmp_out") + "/odd.bmp";
  std::string error;
  ASSERT_TRUE(assetgen::WriteBmp24(c, path, error)) << error;
  Surface s;
  ASSERT_TRUE(LoadBitmapFile(path, s, error)) << error;
  ASSERT_EQ(s.width(), 3);
  ASSERT_EQ(s.height(), 2);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(s.at(i % 3, i / 3), MatchColour(colours[i].r, colours[i].g, colours[i].b)) << i;
}

TEST(BmpOutput, ReportsAFolderThatCannotBeMade) {
  const std::string blocker = testing::FreshTempDir("blocked") + "/file";
  // The temporary stream closes at the end of the statement, leaving a regular file where
  // WriteBmp24 needs a folder.
  std::ofstream(blocker) << "x";
  std::string error;
  EXPECT_FALSE(assetgen::WriteBmp24(assetgen::Canvas(1, 1), blocker + "/sub/pic.bmp", error));
  EXPECT_NE(error.find("sub"), std::string::npos) << error;
}

}  // namespace
}  // namespace mx
