/*
 * Saves small surfaces with SavePng and reads them back through libpng, so the file is judged by a
 * decoder other than the code under test. The tests check the colours after widening from 16 to 24
 * bits, the error text when saving fails, and that the directory holds no more than the finished
 * picture.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/bitmap_file.h"
#include "temp_dir.h"

namespace mx {
namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// Reads back what we wrote, through libpng's simplified reader.
bool ReadPng(const std::string& path, Image& out) {
  png_image image{};
  // libpng checks the version, so it must be set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Chosen after the header is read and before the buffer is sized, since PNG_IMAGE_SIZE depends
  // on it: 3 bytes per pixel here.
  image.format = PNG_FORMAT_RGB;
  out.width = int(image.width);
  out.height = int(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, which the index in the test relies on.
  const bool ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

class SavePngTest : public TempDirTest {};

// Widening repeats a channel's top bits below it. Five bits holding 1 give 1 << 3 | 1 >> 2 = 8 and
// six bits give 4; 16 becomes 128 + 4 = 132 and green's 32 becomes 128 + 2 = 130. A plain shift
// would turn white into 248, 252, 248.
TEST_F(SavePngTest, WritesRgbExpandedByBitReplication) {
  Surface s(5, 3);
  s.Fill(MatchColour(0, 0, 0));
  s.row(0)[0] = 0xFFFF;                             // white stays white
  s.row(1)[2] = uint16_t(1 << 11 | 1 << 5 | 1);     // the darkest step of each channel
  s.row(2)[4] = uint16_t(16 << 11 | 32 << 5 | 16);  // the middle
  s.row(2)[3] = MatchColour(255, 0, 255);
  const std::string path = PathOf("shot.png");
  std::string error;
  ASSERT_TRUE(SavePng(s, path, error)) << error;

  Image read;
  ASSERT_TRUE(ReadPng(path, read));
  ASSERT_EQ(read.width, 5);
  ASSERT_EQ(read.height, 3);
  auto rgb = [&](int x, int y) {
    const uint8_t* p = &read.rgb[(size_t(y) * 5 + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(rgb(0, 0), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(rgb(2, 1), (std::vector<int>{8, 4, 8}));
  EXPECT_EQ(rgb(4, 2), (std::vector<int>{132, 130, 132}));
  EXPECT_EQ(rgb(3, 2), (std::vector<int>{255, 0, 255}));
  EXPECT_EQ(rgb(1, 1), (std::vector<int>{0, 0, 0}));
  // Only the picture is left in the directory, no temporary beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename(), "shot.png");
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// Two ways to fail: a directory that does not exist and a surface with no pixels. Both messages
// start with the path, and neither attempt may leave a file behind.
TEST_F(SavePngTest, FailureNamesTheFileAndLeavesNothing) {
  std::string error;
  const std::string no_dir = PathOf("missing/shot.png");
  EXPECT_FALSE(SavePng(Surface(2, 2), no_dir, error));
  EXPECT_EQ(error.rfind(no_dir + ": cannot write: No such file or directory", 0), 0u) << error;

  const std::string empty = PathOf("empty.png");
  EXPECT_FALSE(SavePng(Surface(), empty, error));
  EXPECT_EQ(error.rfind(empty + ": ", 0), 0u) << error;
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The second picture is much smaller, so reading back 2 x 1 shows that the old one was replaced.
TEST_F(SavePngTest, ReplacesAnOlderPictureWhole) {
  const std::string path = PathOf("shot.png");
  std::string error;
  ASSERT_TRUE(SavePng(Surface(40, 30), path, error)) << error;
  Surface small(2, 1);
  small.Fill(0xFFFF);
  ASSERT_TRUE(SavePng(small, path, error)) << error;
  Image read;
  ASSERT_TRUE(ReadPng(path, read));
  EXPECT_EQ(read.width, 2);
  EXPECT_EQ(read.height, 1);
}

}  // namespace
}  // namespace mx
