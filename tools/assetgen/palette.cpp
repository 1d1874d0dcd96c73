#include "assetgen/palette.h"

namespace mx::assetgen {

Colour StoneColour(int colour) {
  static constexpr Colour kColours[kColourCount + 1] = {
      {0, 0, 0},       // unused
      {225, 45, 40},   // 1 red
      {240, 200, 35},  // 2 yellow
      {55, 195, 65},   // 3 green
      {45, 105, 240},  // 4 blue
      {170, 70, 220},  // 5 violet
      {35, 205, 215},  // 6 cyan
  };
  return kColours[colour >= 1 && colour <= kColourCount ? colour : 1];
}

}  // namespace mx::assetgen
