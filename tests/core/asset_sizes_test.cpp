// Each of the thirteen pictures must have exactly the size its cells need: a wrong one is refused
// naming the file, the size found and the size needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/assets.h"
#include "platform/bmp_builder.h"
#include "platform/temp_dir.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

struct Needed {
  const char* file;
  int width, height;
};

constexpr Needed kNeeded[] = {
    {"schriftz/font1gruen.bmp", 70, 42}, {"schriftz/font1dgruen.bmp", 70, 42},
    {"schriftz/font1.bmp", 70, 42},      {"schriftz/font2gruen.bmp", 150, 120},
    {"schriftz/font3.bmp", 300, 240},    {"schriftz/font5.bmp", 150, 120},
    {"fboden/fliesenm.bmp", 640, 280},   {"layouts/layout2.bmp", 800, 600},
    {"layouts/knoepfe2.bmp", 64, 864},   {"steine/felderm.bmp", 28, 208},
    {"steine/schatten.bmp", 27, 54},     {"steine/steinem.bmp", 27, 150},
    {"effekte/expl.bmp", 450, 2100},
};

class AssetSizes : public TempDirTest {
 protected:
  // The generated pictures, linked one by one so one of them can be replaced.
  void LinkGenerated() {
    for (const Needed& n : kNeeded) {
      const fs::path to = dir_ / n.file;
      fs::create_directories(to.parent_path());
      fs::create_symlink(fs::absolute(fs::path(MX_BUILD_DIR) / "res" / n.file), to);
    }
  }
};

TEST_F(AssetSizes, GeneratedPicturesHaveTheirSizes) {
  LinkGenerated();
  auto assets = std::make_unique<Assets>();
  std::string error;
  ASSERT_TRUE(LoadAssets(*assets, dir_.string(), error)) << error;
}

TEST_F(AssetSizes, AnyOtherSizeIsRefusedNamingBoth) {
  for (const Needed& n : kNeeded) {
    for (const auto& [w, h] :
         {std::pair{1, 1}, std::pair{n.width + 1, n.height}, std::pair{n.width, n.height - 1}}) {
      SCOPED_TRACE(std::string(n.file) + " as " + std::to_string(w) + " x " + std::to_string(h));
      fs::remove_all(dir_);
      LinkGenerated();
      fs::remove(dir_ / n.file);
      WriteFile(PathOf(n.file), MakeBmp24(w, h, std::vector<Rgb888>(size_t(w) * h, {1, 2, 3})));
      auto assets = std::make_unique<Assets>();
      std::string error;
      EXPECT_FALSE(LoadAssets(*assets, dir_.string(), error));
      EXPECT_EQ(error, PathOf(n.file) + ": is " + std::to_string(w) + " x " + std::to_string(h) +
                           " pixels; the game needs exactly " + std::to_string(n.width) + " x " +
                           std::to_string(n.height));
    }
  }
}

}  // namespace
}  // namespace mx
