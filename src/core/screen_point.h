// A point on the 800 x 600 screen, such as where the pointer has to be to hover something.
#pragma once

namespace mx {

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

}  // namespace mx
