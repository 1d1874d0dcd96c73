#include "screens/help_info.h"

#include <array>

#include "core/floor.h"
#include "core/text_layer.h"
#include "core/texts.h"

namespace mx {

namespace {

// The left edge of both screens. Indented lines get their offset from leading spaces in the text.
constexpr int kLeft = 90;
constexpr int kHelpTop = 60;
constexpr int kHelpLineStep = 10;

// One line every 10 pixels from y 60; the headings stand out in the plain small font, except the
// storage's (line 35), which is drawn like the body.
constexpr std::array<int, kHelpLines> HelpKinds() {
  std::array<int, kHelpLines> kinds{};
  kinds.fill(kSmallGreen);
  for (int heading : {0, 14, 18, 22}) kinds[heading] = kSmallWhite;
  return kinds;
}
constexpr std::array<int, kHelpLines> kHelpKinds = HelpKinds();

struct InfoPlace {
  int y, kind;
};

// Product line, year and maker, two lines of introduction, four titles with their descriptions,
// the address to find everything and the contact.
constexpr std::array<InfoPlace, kInfoLines> kInfoPlaces = {{
    {60, kMediumGreen},   {100, kMediumGreen},  {160, kMediumGreen},  {180, kMediumGreen},
    {200, kMediumOrange}, {220, kMediumGreen},  {240, kMediumGreen},  {260, kMediumOrange},
    {280, kMediumGreen},  {300, kMediumGreen},  {320, kMediumOrange}, {340, kMediumGreen},
    {360, kMediumGreen},  {380, kMediumOrange}, {400, kMediumGreen},  {440, kMediumGreen},
    {460, kMediumOrange}, {480, kMediumGreen},  {500, kMediumOrange},
}};

// Four lights at the corners of a rectangle from (40, 40) to (660, 560), equally strong. The
// factor is the caller's, so the help and info screens can differ in brightness while sharing the
// positions.
void CornerLights(World& g, FrameOut& out, double factor) {
  AddLight(g, out, 40, 40, factor);
  AddLight(g, out, 660, 40, factor);
  AddLight(g, out, 40, 560, factor);
  AddLight(g, out, 660, 560, factor);
}

}  // namespace

void HelpScreen(World& g, FrameOut& out) {
  CornerLights(g, out, 1.3);
  PutText(out, 480, 60, kMediumGreen, 0, Text(g.Lang, kHelpTitle));
  for (int i = 0; i < kHelpLines; ++i) {
    PutText(out, kLeft, kHelpTop + kHelpLineStep * i, kHelpKinds[i], 0, HelpLine(g.Lang, i));
  }
}

void InfoScreen(World& g, FrameOut& out) {
  CornerLights(g, out, 1.5);
  for (int i = 0; i < kInfoLines; ++i) {
    PutText(out, kLeft, kInfoPlaces[i].y, kInfoPlaces[i].kind, 0, InfoLine(g.Lang, i, g.OnPage));
  }
}

}  // namespace mx
