// Draws the game's thirteen bitmaps and the window's icon into a res folder:
//   miralux3-assets RES_DIR
// and, to look at them all on one picture:
//   miralux3-assets --contact-sheet OUT.png
// and the desktop icon in the hicolor sizes:
//   miralux3-assets --icons DIR
#include <cstdio>
#include <string>
#include <string_view>

#include "assetgen/contact_sheet.h"
#include "assetgen/icon.h"
#include "assetgen/pictures.h"
#include "assetgen/png_out.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "miralux3-assets: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: miralux3-assets RES_DIR | --contact-sheet OUT.png");
  const std::string_view first = argv[1];
  std::string error;
  if (first == "--contact-sheet") {
    if (argc < 3) return Fail("missing output file");
    if (!mx::assetgen::WritePng(mx::assetgen::DrawContactSheet(), argv[2], error))
      return Fail(error);
    return 0;
  }
  if (first == "--icons") {
    if (argc < 3) return Fail("missing icon folder");
    if (!mx::assetgen::WriteIcons(argv[2], error)) return Fail(error);
    return 0;
  }
  if (!mx::assetgen::WriteAllPictures(argv[1], error)) return Fail(error);
  if (!mx::assetgen::WriteWindowIcon(std::string(argv[1]) + "/miralux3.bmp", error))
    return Fail(error);
  return 0;
}
