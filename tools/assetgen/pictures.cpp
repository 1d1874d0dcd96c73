/*
 * Ties each output path to its key colour and to the function that draws it, then writes the whole
 * set in table order. Each picture is drawn only when its turn comes and handed straight to the
 * BMP writer, so the canvases are not all held at once.
 */
#include "assetgen/pictures.h"

#include "assetgen/bmp_out.h"
#include "assetgen/buttons.h"
#include "assetgen/explosions.h"
#include "assetgen/fields.h"
#include "assetgen/floor.h"
#include "assetgen/fonts.h"
#include "assetgen/frame.h"
#include "assetgen/shadows.h"
#include "assetgen/stones.h"

namespace mx::assetgen {

namespace {

// The table stores plain function pointers without parameters, so these small wrappers bind the
// style, and for the larger fonts the size, to a draw function.
Canvas SmallGreen() {
  return DrawSmallFont(GreenSmallStyle());
}
Canvas SmallDarkGreen() {
  return DrawSmallFont(DarkGreenSmallStyle());
}
Canvas SmallPlain() {
  return DrawSmallFont(PlainSmallStyle());
}
Canvas MediumGreen() {
  return DrawLargeFont(15, GreenMediumStyle());
}
Canvas Large() {
  return DrawLargeFont(30, SilverLargeStyle());
}
Canvas MediumAmber() {
  return DrawLargeFont(15, AmberMediumStyle());
}

}  // namespace

const std::vector<PictureFile>& PictureFiles() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<PictureFile> files = {
      {"schriftz/font1gruen.bmp", KeyColour::Magenta, &SmallGreen},
      {"schriftz/font1dgruen.bmp", KeyColour::Magenta, &SmallDarkGreen},
      {"schriftz/font1.bmp", KeyColour::Magenta, &SmallPlain},
      {"schriftz/font2gruen.bmp", KeyColour::Magenta, &MediumGreen},
      {"schriftz/font3.bmp", KeyColour::Magenta, &Large},
      {"schriftz/font5.bmp", KeyColour::Magenta, &MediumAmber},
      {"fboden/fliesenm.bmp", KeyColour::None, &DrawFloorTiles},
      {"layouts/layout2.bmp", KeyColour::Black, &DrawFrame},
      {"layouts/knoepfe2.bmp", KeyColour::Black, &DrawButtons},
      {"steine/felderm.bmp", KeyColour::Black, &DrawFields},
      {"steine/schatten.bmp", KeyColour::Magenta, &DrawShadows},
      {"steine/steinem.bmp", KeyColour::Black, &DrawStones},
      {"effekte/expl.bmp", KeyColour::Black, &DrawExplosions},
  };
  return files;
}

// Stops at the first picture that fails; those written before it stay on disk.
bool WriteAllPictures(const std::string& res_dir, std::string& error) {
  for (const PictureFile& file : PictureFiles())
    if (!WriteBmp24(file.draw(), res_dir + "/" + file.path, error)) return false;
  return true;
}

}  // namespace mx::assetgen
