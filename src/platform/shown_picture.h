// The picture a platform presented last, kept by copying only the rectangles that changed:
// for a screenshot, or whoever asks what is on the screen.
#pragma once

#include <span>

#include "platform/screen_size.h"
#include "platform/surface.h"

namespace mx {

class ShownPicture {
 public:
  ShownPicture() : picture_(kScreenWidth, kScreenHeight) {}

  // Makes the kept picture `presented`, whose pixels differ from the last one only inside
  // `changed` (a picture of another size is taken whole).
  void Update(const Surface& presented, std::span<const Rect> changed);

  const Surface& picture() const { return picture_; }

 private:
  Surface picture_;
};

}  // namespace mx
