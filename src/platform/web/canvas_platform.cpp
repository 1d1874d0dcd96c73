#include "platform/web/canvas_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/pause_sign.h"

namespace mx {

namespace {

// The page's side (index.html). A part of the picture comes widened to RGBA and blown up by the
// plan's whole multiple, with the scaling's place for it on the canvas and the rectangle of the
// canvas it may change; the page draws it there, filtered when the plan says so.
EM_JS(void, mx_js_part,
      (const uint8_t* rgba, int w, int h, double dx, double dy, double dw, double dh, int cx,
       int cy, int cw, int ch, int linear, int whole),
      {
        Module.picturePart(HEAPU8.subarray(rgba, rgba + w * h * 4), w, h, dx, dy, dw, dh, cx, cy,
                           cw, ch, linear, whole);
      });
// The mute mark over the canvas's rectangle at (x, y), w x h, in lines `unit` pixels wide.
EM_JS(void, mx_js_mark, (double x, double y, double w, double h, double unit),
      { Module.pictureMark(x, y, w, h, unit); });
// Black around the view, and the pause's veil and blocks.
EM_JS(void, mx_js_frame, (int x, int y, int w, int h, const int* blocks, int count), {
  Module.pictureFrame(x, y, w, h, HEAP32.subarray(blocks >> 2, (blocks >> 2) + count * 4));
});

ScalePlan Plan(Scaling scaling) {
  int out_w = 0, out_h = 0;
  emscripten_get_canvas_element_size("#canvas", &out_w, &out_h);
  return PlanScaling(out_w, out_h, scaling, CanvasPlatform::kWidth, CanvasPlatform::kHeight);
}

// Source pixels around a part that the linear step reads beside it.
constexpr int kFilterMargin = 2;
// More changed rectangles than this go as the one around them all.
constexpr size_t kMostParts = 24;

}  // namespace

CanvasPlatform::CanvasPlatform() = default;

ViewRect CanvasPlatform::View() const {
  return Plan(scaling_).view;
}

void CanvasPlatform::DrawPart(const Rect& part, const ScalePlan& plan, bool whole) {
  const ViewRect& v = plan.view;
  const int p = std::max(1, plan.prescale);
  const int margin = plan.linear ? kFilterMargin : 0;
  const Rect e{std::max(part.left - margin, 0), std::max(part.top - margin, 0),
               std::min(part.right + margin, kWidth), std::min(part.bottom + margin, kHeight)};
  const int w = (e.right - e.left) * p, h = (e.bottom - e.top) * p;
  rgba_.resize(size_t(w) * h * 4);
  const Surface& picture = shown_.picture();
  uint8_t* out = rgba_.data();
  for (int y = e.top; y < e.bottom; ++y) {
    const uint8_t* row_start = out;
    const uint16_t* row = picture.pixels().data() + size_t(y) * picture.width();
    for (int x = e.left; x < e.right; ++x) {
      const uint16_t c = row[x];
      const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
      const uint8_t px[4] = {uint8_t((r << 3) | (r >> 2)), uint8_t((g << 2) | (g >> 4)),
                             uint8_t((b << 3) | (b >> 2)), 255};
      for (int k = 0; k < p; ++k, out += 4) std::memcpy(out, px, 4);
    }
    for (int k = 1; k < p; ++k, out += size_t(w) * 4) std::memcpy(out, row_start, size_t(w) * 4);
  }
  const double sx = double(v.w) / kWidth, sy = double(v.h) / kHeight;
  // The canvas pixels the part reaches, rounded outwards.
  const int cx = v.x + int(std::floor(part.left * sx)), cy = v.y + int(std::floor(part.top * sy));
  const int cr = v.x + int(std::ceil(part.right * sx)), cb = v.y + int(std::ceil(part.bottom * sy));
  mx_js_part(rgba_.data(), w, h, v.x + e.left * sx, v.y + e.top * sy, (e.right - e.left) * sx,
             (e.bottom - e.top) * sy, cx, cy, cr - cx, cb - cy, plan.linear ? 1 : 0, whole ? 1 : 0);
}

void CanvasPlatform::Present(const Surface& picture, std::span<const Rect> changed) {
  shown_.Update(picture, changed);
  if (changed.empty()) return;  // the picture did not change
  ++shown_count_;
  if (paused_) return ShowAgain(true);
  const ScalePlan plan = Plan(scaling_);
  // Many parts are drawn as the one box around them.
  Rect box{kWidth, kHeight, 0, 0};
  for (const Rect& r : changed) {
    box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
           std::max(box.bottom, r.bottom)};
  }
  const std::span<const Rect> drawn = changed.size() > kMostParts ? std::span(&box, 1) : changed;
  for (const Rect& r : drawn) DrawPart(r, plan, false);
  // A part over the mark took it away: its place is drawn afresh and the mark once more.
  if (mute_mark_) {
    const Rect m = MarkRect(*mute_mark_);
    for (const Rect& r : drawn) {
      if (r.left < m.right && m.left < r.right && r.top < m.bottom && m.top < r.bottom) {
        DrawMark(plan);
        break;
      }
    }
  }
}

Rect CanvasPlatform::MarkRect(const PictureRect& r) {
  return {std::max(r.x, 0), std::max(r.y, 0), std::min(r.x + r.w, kWidth),
          std::min(r.y + r.h, kHeight)};
}

void CanvasPlatform::DrawMark(const ScalePlan& plan) {
  if (!mute_mark_) return;
  const Rect m = MarkRect(*mute_mark_);
  DrawPart(m, plan, false);
  const ViewRect& v = plan.view;
  const double sx = double(v.w) / kWidth, sy = double(v.h) / kHeight;
  mx_js_mark(v.x + m.left * sx, v.y + m.top * sy, (m.right - m.left) * sx, (m.bottom - m.top) * sy,
             std::max(1.0, sx));
}

void CanvasPlatform::SetMuteMark(std::optional<PictureRect> at) {
  const auto same = [](const std::optional<PictureRect>& a, const std::optional<PictureRect>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h));
  };
  if (same(at, mute_mark_)) return;
  const std::optional<PictureRect> was = mute_mark_;
  mute_mark_ = at;
  if (shown_count_ == 0) return;
  if (paused_) return ShowAgain(true);
  const ScalePlan plan = Plan(scaling_);
  if (was) DrawPart(MarkRect(*was), plan, false);  // the picture where the mark was
  DrawMark(plan);
}

void CanvasPlatform::ShowAgain(bool paused) {
  paused_ = paused;
  const ScalePlan plan = Plan(scaling_);
  DrawPart({0, 0, kWidth, kHeight}, plan, true);
  if (mute_mark_) DrawMark(plan);
  const ViewRect& v = plan.view;
  std::vector<int> blocks;
  if (paused) {
    for (const ViewRect& b : PauseBlocks(v)) blocks.insert(blocks.end(), {b.x, b.y, b.w, b.h});
  }
  mx_js_frame(v.x, v.y, v.w, v.h, blocks.data(), int(blocks.size() / 4));
}

void CanvasPlatform::SetScaling(Scaling scaling) {
  scaling_ = scaling;
  ShowAgain(paused_);
}

PointerSpot CanvasPlatform::Locate(double device_x, double device_y) const {
  int out_w = 0, out_h = 0;
  emscripten_get_canvas_element_size("#canvas", &out_w, &out_h);
  return MapPointer(int(std::floor(device_x)), int(std::floor(device_y)), out_w, out_h, out_w,
                    out_h, View(), kWidth, kHeight);
}

void CanvasPlatform::PlayWave(int cue, int pan, int volume) {
  if (wave_player_) wave_player_->PlayWave(cue, pan, volume);
}

}  // namespace mx
