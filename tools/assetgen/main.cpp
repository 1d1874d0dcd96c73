// Draws the game's thirteen bitmaps into a res folder:
//   miralux3-assets RES_DIR
// and, to look at them:
//   miralux3-assets --contact-sheet OUT.png
//   miralux3-assets --mock-screen OUT.png [FLOOR_KIND 1..13] [dialog] [over]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assetgen/contact_sheet.h"
#include "assetgen/mock_screen.h"
#include "assetgen/pictures.h"
#include "assetgen/png_out.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "miralux3-assets: %s\n", message.c_str());
  return 1;
}

int MockScreen(int argc, char** argv) {
  mx::assetgen::MockOptions options;
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "dialog")
      options.dialog = true;
    else if (arg == "over")
      options.game_over = true;
    else
      options.floor_kind = std::atoi(argv[i]);
  }
  if (options.floor_kind < 1 || options.floor_kind > 13) return Fail("floor kind must be 1..13");
  std::string error;
  if (!mx::assetgen::WritePng(mx::assetgen::DrawMockScreen(options), argv[2], error))
    return Fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return Fail("usage: miralux3-assets RES_DIR | --contact-sheet OUT.png | --mock-screen OUT.png");
  const std::string_view first = argv[1];
  std::string error;
  if (first == "--contact-sheet" || first == "--mock-screen") {
    if (argc < 3) return Fail("missing output file");
    if (first == "--mock-screen") return MockScreen(argc, argv);
    if (!mx::assetgen::WritePng(mx::assetgen::DrawContactSheet(), argv[2], error))
      return Fail(error);
    return 0;
  }
  if (!mx::assetgen::WriteAllPictures(argv[1], error)) return Fail(error);
  return 0;
}
