// Where the 800 x 600 picture goes on the screen, how it is scaled there, and where a pointer on
// the screen falls in the picture. Plain arithmetic, nothing of SDL in it, so every scaling mode
// can be tested exactly; the window and the page share it.
#pragma once

namespace mx {

enum class Scaling {
  Sharp,   // fills with the aspect kept: nearest neighbour up to the whole multiple at or above
           // the size, then a linear filter down to it, so edges stay crisp
  Pixel,   // nearest neighbour, the largest whole multiple that fits, the rest letterboxed
  Smooth,  // fills with the aspect kept, one linear filter
};

struct ViewRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// How the picture reaches its place: blown up `prescale` times by nearest neighbour, then, when
// `linear`, filtered to view.w x view.h (else the blown-up picture is view.w x view.h already).
// Below 1x every mode filters, so no column of the picture is dropped.
struct ScalePlan {
  ViewRect view;
  int prescale = 1;
  bool linear = false;
};

// The plan for a drawing area of `out_w` x `out_h` pixels, the picture centred in it.
ScalePlan PlanScaling(int out_w, int out_h, Scaling scaling, int picture_w = 800,
                      int picture_h = 600);

// The picture's place alone.
inline ViewRect FitPicture(int out_w, int out_h, Scaling scaling, int picture_w = 800,
                           int picture_h = 600) {
  return PlanScaling(out_w, out_h, scaling, picture_w, picture_h).view;
}

// The window's whole multiple of the picture on a usable desktop area of `usable_w` x
// `usable_h` (the window's frame left out): `asked`, or the largest that fits when `asked` is 0
// or does not fit; never below 1. `reduced` when an asked multiple did not fit.
struct WindowScale {
  int scale = 1;
  bool reduced = false;
};
WindowScale FitWindowScale(int asked, int usable_w, int usable_h, int picture_w = 800,
                           int picture_h = 600);

// Where a pointer is in the picture's own pixels, pulled inside it when it is on a bar, and
// whether it is over the picture at all (a pointer on a bar counts as outside).
struct PointerSpot {
  int x = 0;
  int y = 0;
  bool in_window = false;
};

// A pointer at (`x`, `y`) in window coordinates of a `win_w` x `win_h` window whose drawing area is
// `out_w` x `out_h` pixels (larger on high-DPI screens), with the picture at `view`.
PointerSpot MapPointer(int x, int y, int win_w, int win_h, int out_w, int out_h,
                       const ViewRect& view, int picture_w = 800, int picture_h = 600);

}  // namespace mx
