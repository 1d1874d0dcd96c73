/*
 * Supplies tests with the generator's pictures, either as drawn or after a round trip through a
 * bitmap file. Both forms are made on first request and reused: drawings stay in a map, files in
 * one temporary folder per run. Every folder handed out is noted in a static list whose destructor
 * deletes it at program end.
 */
#include "tools/generated_res.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "assetgen/bmp_out.h"
#include "assetgen/pictures.h"
#include "platform/bitmap_file.h"

namespace mx::testing {

namespace {

struct Cleanup {
  std::vector<std::filesystem::path> dirs;
  ~Cleanup() {
    for (const auto& d : dirs) std::filesystem::remove_all(d);
  }
};

Cleanup& Dirs() {
  static Cleanup cleanup;
  return cleanup;
}

const std::string& ResDir() {
  static const std::string dir = FreshTempDir("res");
  return dir;
}

}  // namespace

std::string FreshTempDir(const std::string& name) {
  // The process id keeps test programs running side by side apart. Within one program, asking for
  // the same name again empties the earlier folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("mx_assets_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Dirs().dirs.push_back(dir);
  return dir.string();
}

// The returned reference stays valid while further pictures are added, because a std::map does not
// move its elements.
const assetgen::Canvas& DrawnPicture(const std::string& relative_path) {
  // Drawing the explosions takes a while; each picture is drawn once per test program.
  static std::map<std::string, assetgen::Canvas> drawn;
  auto it = drawn.find(relative_path);
  if (it != drawn.end()) return it->second;
  for (const assetgen::PictureFile& file : assetgen::PictureFiles())
    if (relative_path == file.path) return drawn[relative_path] = file.draw();
  ADD_FAILURE() << "no picture " << relative_path;
  return drawn[relative_path];
}

Surface LoadGenerated(const std::string& relative_path) {
  const std::string path = ResDir() + "/" + relative_path;
  std::string error;
  Surface surface;
  if (!std::filesystem::exists(path)) {
    EXPECT_TRUE(assetgen::WriteBmp24(DrawnPicture(relative_path), path, error)) << error;
  }
  EXPECT_TRUE(LoadBitmapFile(path, surface, error)) << error;
  return surface;
}

}  // namespace mx::testing
