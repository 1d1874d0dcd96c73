// Where the 800 x 600 picture goes on the screen, and where a pointer on the screen falls in the
// picture. Plain arithmetic, nothing of SDL in it, so every scaling mode can be tested exactly.
#pragma once

namespace mx {

enum class Scaling {
  Sharp,   // nearest neighbour, the largest whole multiple that fits, the rest letterboxed
  Smooth,  // fills the screen with the aspect kept, smoothed
};

struct ViewRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// Where a pointer is in the picture's own pixels, pulled inside it when it is on a bar, and
// whether it is over the picture at all (a pointer on a bar counts as outside).
struct PointerSpot {
  int x = 0;
  int y = 0;
  bool in_window = false;
};

// The picture's place in a drawing area of `out_w` x `out_h` pixels, centred. Sharp mode on an
// area smaller than the picture shrinks it like smooth mode, since no whole multiple fits.
ViewRect FitPicture(int out_w, int out_h, Scaling scaling, int picture_w = 800,
                    int picture_h = 600);

// A pointer at (`x`, `y`) in window coordinates of a `win_w` x `win_h` window whose drawing area is
// `out_w` x `out_h` pixels (larger on high-DPI screens), with the picture at `view`.
PointerSpot MapPointer(int x, int y, int win_w, int win_h, int out_w, int out_h,
                       const ViewRect& view, int picture_w = 800, int picture_h = 600);

}  // namespace mx
