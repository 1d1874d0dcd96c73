// Which bitmap an object shows: BitmapGroup, and within the board pieces BitmapIndex.
#pragma once

#include <cstdint>

namespace mx {

enum PictureGroup : int16_t {
  kFramePictures = 2,  // the console frame, cut into bars, the right panel and the exit picture
  kButtons = 3,
  kBoardPieces = 4,
  kExplosions = 8,
};

enum BoardPiece : int16_t {
  kCellPicture = 1,  // board field or storage cell
  kShadowPicture = 2,
  kStonePicture = 3,
};

}  // namespace mx
