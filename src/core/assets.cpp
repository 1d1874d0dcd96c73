#include "core/assets.h"

#include <string>

#include "platform/bitmap_file.h"
#include "platform/screen_size.h"

namespace mx {

namespace {

enum class Key { Magenta, Black, NotSet };

struct BitmapFile {
  const char* path;
  int font_kind;  // > 0: a font surface
  int group;      // > 0: BitmapTable[group][index]
  int index;
  Key key;
  int width;   // exactly what the cells cut from it need: a smaller picture would leave texts
  int height;  // or stones blank, a larger one only costs memory
};

// Fonts: ten glyph cells a row (text_layer.cpp), 7, 15 or 30 pixels square.
constexpr int kSmallGlyph = 7, kMediumGlyph = 15, kLargeGlyph = 30;

// In the order they are loaded.
constexpr BitmapFile kFiles[] = {
    {"schriftz/font1gruen.bmp", 1, 0, 0, Key::Magenta, 10 * kSmallGlyph, 6 * kSmallGlyph},
    {"schriftz/font1dgruen.bmp", 6, 0, 0, Key::Magenta, 10 * kSmallGlyph, 6 * kSmallGlyph},
    {"schriftz/font1.bmp", 7, 0, 0, Key::Magenta, 10 * kSmallGlyph, 6 * kSmallGlyph},
    {"schriftz/font2gruen.bmp", 2, 0, 0, Key::Magenta, 10 * kMediumGlyph, 8 * kMediumGlyph},
    {"schriftz/font3.bmp", 3, 0, 0, Key::Magenta, 10 * kLargeGlyph, 8 * kLargeGlyph},
    {"schriftz/font5.bmp", 4, 0, 0, Key::Magenta, 10 * kMediumGlyph, 8 * kMediumGlyph},
    // 20-pixel tiles: 32 light levels across, 14 patterns down (renderer.cpp)
    {"fboden/fliesenm.bmp", 0, 0, 0, Key::NotSet, 32 * 20, 14 * 20},
    {"layouts/layout2.bmp", 0, 2, 1, Key::Black, kScreenWidth, kScreenHeight},  // the whole screen
    // six buttons of three 48-pixel rows, 64 wide (object_step.cpp, like the rest below)
    {"layouts/knoepfe2.bmp", 0, 3, 1, Key::Black, 64, 6 * 3 * 48},
    {"steine/felderm.bmp", 0, 4, 1, Key::Black, 28, 8 * 26},     // eight 28 x 26 field marks
    {"steine/schatten.bmp", 0, 4, 2, Key::Magenta, 27, 2 * 27},  // two 27 x 27 shadows
    {"steine/steinem.bmp", 0, 4, 3, Key::Black, 27, 6 * 25},     // six 27 x 25 stones
    // 75-pixel cells: a column per stone colour, a row per explosion step
    {"effekte/expl.bmp", 0, 8, 1, Key::Black, 6 * 75, 28 * 75},
};

}  // namespace

std::vector<std::string> PicturePaths(const std::string& resource_dir) {
  std::vector<std::string> paths;
  for (const BitmapFile& file : kFiles) paths.push_back(resource_dir + "/" + file.path);
  return paths;
}

bool LoadAssets(Assets& assets, const std::string& resource_dir, std::string& error) {
  for (const BitmapFile& file : kFiles) {
    Surface* target = file.font_kind > 0 ? &assets.Fonts[file.font_kind]
                      : file.group > 0   ? &assets.BitmapTable[file.group][file.index]
                                         : &assets.FloorBitmap;
    const std::string path = resource_dir + "/" + file.path;
    if (!LoadBitmapFile(path, *target, error)) return false;
    if (target->width() != file.width || target->height() != file.height) {
      error = path + ": is " + std::to_string(target->width()) + " x " +
              std::to_string(target->height()) + " pixels; the game needs exactly " +
              std::to_string(file.width) + " x " + std::to_string(file.height);
      *target = Surface();
      return false;
    }
    if (file.key == Key::Magenta) target->SetTransparent(kMagenta565);
    if (file.key == Key::Black) target->SetTransparent(kBlack565);
  }
  assets.Loaded = true;
  return true;
}

}  // namespace mx
