/*
 * Overwrites the kept picture row by row inside the changed rectangles, or replaces it whole when
 * the sizes differ.
 */
#include "platform/shown_picture.h"

#include <algorithm>

namespace mx {

void ShownPicture::Update(const Surface& presented, std::span<const Rect> changed) {
  if (presented.width() != picture_.width() || presented.height() != picture_.height()) {
    picture_ = presented;
    return;
  }
  for (const Rect& r : changed) {
    const int left = std::max(r.left, 0), right = std::min(r.right, picture_.width());
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, picture_.height());
    // A rectangle at 810 to 820 clips to 810 to 800 in an 800-wide picture, a backwards range
    // std::copy must not get.
    if (left >= right) continue;
    for (int y = top; y < bottom; ++y) {
      std::copy(presented.row(y) + left, presented.row(y) + right, picture_.row(y) + left);
    }
  }
}

}  // namespace mx
