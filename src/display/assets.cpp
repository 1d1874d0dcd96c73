/*
 * Loads the pictures listed in kFiles into their font, table or floor surface, sets each one's
 * transparent colour, then derives the opaque runs from the finished surfaces. Loaded becomes true
 * only after all of that has succeeded.
 */
#include "display/assets.h"

#include "platform/bitmap_file.h"

namespace mx {

namespace {

enum class Key { Magenta, Black, NotSet };

struct BitmapFile {
  const char* path;
  int font_kind;  // > 0: a font surface
  int group;      // > 0: BitmapTable[group][index]
  int index;
  Key key;
};

// In the order they are loaded.
constexpr BitmapFile kFiles[] = {
    {"schriftz/font1gruen.bmp", 1, 0, 0, Key::Magenta},
    {"schriftz/font1dgruen.bmp", 6, 0, 0, Key::Magenta},
    {"schriftz/font1.bmp", 7, 0, 0, Key::Magenta},
    {"schriftz/font2gruen.bmp", 2, 0, 0, Key::Magenta},
    {"schriftz/font3.bmp", 3, 0, 0, Key::Magenta},
    {"schriftz/font5.bmp", 4, 0, 0, Key::Magenta},
    {"fboden/fliesenm.bmp", 0, 0, 0, Key::NotSet},
    {"layouts/layout2.bmp", 0, 2, 1, Key::Black},
    {"layouts/knoepfe2.bmp", 0, 3, 1, Key::Black},
    {"steine/felderm.bmp", 0, 4, 1, Key::Black},
    {"steine/schatten.bmp", 0, 4, 2, Key::Magenta},
    {"steine/steinem.bmp", 0, 4, 3, Key::Black},
    {"effekte/expl.bmp", 0, 8, 1, Key::Black},
};

}  // namespace

bool LoadAssets(Assets& assets, const std::string& resource_dir, std::string& error) {
  for (const BitmapFile& file : kFiles) {
    // A font kind wins over a group, and an entry with neither is the floor: group 4, index 2
    // lands in BitmapTable[4][2].
    Surface* target = file.font_kind > 0 ? &assets.Fonts[file.font_kind]
                      : file.group > 0   ? &assets.BitmapTable[file.group][file.index]
                                         : &assets.FloorBitmap;
    // The first failure ends loading; surfaces filled before it stay filled, and Loaded is not
    // touched.
    if (!LoadBitmapFile(resource_dir + "/" + file.path, *target, error)) return false;
    if (file.key == Key::Magenta) target->SetTransparent(kMagenta565);
    if (file.key == Key::Black) target->SetTransparent(kBlack565);
  }
  // Must follow the loop, since the runs depend on pixels and transparent colours that are set
  // there.
  PrepareRuns(assets);
  assets.Loaded = true;
  return true;
}

// Runs share the indices of their surfaces, so call this again after changing a surface or its
// key.
void PrepareRuns(Assets& assets) {
  for (size_t k = 0; k < assets.Fonts.size(); ++k) {
    assets.FontRuns[k] = FindOpaqueRuns(assets.Fonts[k]);
  }
  assets.FloorRuns = FindOpaqueRuns(assets.FloorBitmap);
  for (size_t g = 0; g < assets.BitmapTable.size(); ++g) {
    for (size_t i = 0; i < assets.BitmapTable[g].size(); ++i) {
      assets.BitmapRuns[g][i] = FindOpaqueRuns(assets.BitmapTable[g][i]);
    }
  }
}

}  // namespace mx
