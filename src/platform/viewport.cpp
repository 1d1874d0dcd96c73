/*
 * Plain arithmetic that places the picture in a drawing area and maps pointers back into it.
 * PlanScaling picks the size and the filter steps and then centres the view; MapPointer takes that
 * view and undoes the scaling. No state is kept, so a view must be planned again whenever the
 * drawing area changes size.
 */
#include "platform/viewport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mx {

namespace {

// The largest rectangle of the picture's aspect that fits: the side that fills decides, the
// other is rounded.
ViewRect Fill(int out_w, int out_h, int picture_w, int picture_h) {
  ViewRect view;
  // Compares the aspects by cross-multiplying in 64 bits, which avoids division and int overflow.
  // For 1920 x 1080 and 800 x 600, 1152000 > 864000, so the height fills and the width becomes
  // 1440.
  if (int64_t(out_w) * picture_h <= int64_t(out_h) * picture_w) {
    view.w = out_w;
    view.h = int(std::lround(double(out_w) * picture_h / picture_w));
  } else {
    view.h = out_h;
    view.w = int(std::lround(double(out_h) * picture_w / picture_h));
  }
  view.w = std::clamp(view.w, 1, out_w);
  view.h = std::clamp(view.h, 1, out_h);
  return view;
}

int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

ScalePlan PlanScaling(int out_w, int out_h, Scaling scaling, int picture_w, int picture_h) {
  ScalePlan plan;
  // An empty area keeps the default 0 x 0 view, which MapPointer answers with its default spot.
  if (out_w <= 0 || out_h <= 0 || picture_w <= 0 || picture_h <= 0) return plan;
  const int whole = std::min(out_w / picture_w, out_h / picture_h);
  if (whole == 0) {
    // Smaller than the picture in every mode: filtered down, so no column is dropped.
    plan.view = Fill(out_w, out_h, picture_w, picture_h);
    plan.linear = true;
  } else if (scaling == Scaling::Pixel) {
    plan.view = ViewRect{0, 0, picture_w * whole, picture_h * whole};
    plan.prescale = whole;
  } else {
    plan.view = Fill(out_w, out_h, picture_w, picture_h);
    if (scaling == Scaling::Smooth) {
      plan.linear = true;
    } else {
      // At 1440 x 1080 both sides round up to 2, so 1600 x 1200 is filtered down; an exact
      // multiple needs no filter.
      plan.prescale = std::max(CeilDiv(plan.view.w, picture_w), CeilDiv(plan.view.h, picture_h));
      plan.linear =
          plan.view.w != plan.prescale * picture_w || plan.view.h != plan.prescale * picture_h;
    }
  }
  plan.view.x = (out_w - plan.view.w) / 2;
  plan.view.y = (out_h - plan.view.h) / 2;
  return plan;
}

WindowScale FitWindowScale(int asked, int usable_w, int usable_h, int picture_w, int picture_h) {
  WindowScale fit;
  const int largest = std::max(1, std::min(usable_w / picture_w, usable_h / picture_h));
  fit.scale = asked > 0 ? std::min(asked, largest) : largest;
  fit.reduced = asked > fit.scale;
  return fit;
}

PointerSpot MapPointer(int x, int y, int win_w, int win_h, int out_w, int out_h,
                       const ViewRect& view, int picture_w, int picture_h) {
  PointerSpot spot;
  if (win_w <= 0 || win_h <= 0 || view.w <= 0 || view.h <= 0) return spot;
  // Window coordinates to drawing pixels (the pointer's pixel centre), then to picture pixels.
  const double px = (x + 0.5) * out_w / win_w;
  const double py = (y + 0.5) * out_h / win_h;
  // Floor, not truncation: -0.3 must become -1, or a pointer just left of the view would count as
  // inside.
  const int lx = int(std::floor((px - view.x) * picture_w / view.w));
  const int ly = int(std::floor((py - view.y) * picture_h / view.h));
  spot.in_window = lx >= 0 && ly >= 0 && lx < picture_w && ly < picture_h;
  spot.x = std::clamp(lx, 0, picture_w - 1);
  spot.y = std::clamp(ly, 0, picture_h - 1);
  return spot;
}

}  // namespace mx
