#include "platform/web/canvas_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

#include "platform/pause_sign.h"

namespace mx {

namespace {

// The page's side (index.html): the picture kept in an 800 x 600 canvas of its own, drawn onto
// the visible canvas at the view.
EM_JS(void, mx_js_update, (const uint8_t* rgba, int top, int rows),
      { Module.pictureRows(HEAPU8.subarray(rgba, rgba + rows * 800 * 4), top, rows); });
EM_JS(void, mx_js_present,
      (int x, int y, int w, int h, int prescale, int linear, const int* blocks, int count), {
        Module.presentPicture(x, y, w, h, prescale, linear,
                              HEAP32.subarray(blocks >> 2, (blocks >> 2) + count * 4));
      });

ScalePlan Plan(Scaling scaling) {
  int out_w = 0, out_h = 0;
  emscripten_get_canvas_element_size("#canvas", &out_w, &out_h);
  return PlanScaling(out_w, out_h, scaling, CanvasPlatform::kWidth, CanvasPlatform::kHeight);
}

}  // namespace

CanvasPlatform::CanvasPlatform()
    : shown_(size_t(kWidth) * kHeight, 0), rgba_(size_t(kWidth) * kHeight * 4) {}

ViewRect CanvasPlatform::View() const {
  return Plan(scaling_).view;
}

void CanvasPlatform::Present(const Surface& picture, std::span<const Rect>) {
  const uint16_t* now = picture.pixels().data();
  int top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    if (std::memcmp(now + y * kWidth, shown_.data() + y * kWidth, kWidth * sizeof(uint16_t)) != 0) {
      if (top == kHeight) top = y;
      bottom = y;
    }
  }
  if (bottom < 0 && shown_count_ > 0) return;  // the picture did not change
  if (bottom < 0) top = 0, bottom = kHeight - 1;
  const int rows = bottom - top + 1;
  std::memcpy(shown_.data() + top * kWidth, now + top * kWidth, size_t(rows) * kWidth * 2);
  uint8_t* out = rgba_.data();
  for (const uint16_t* p = now + top * kWidth; p != now + (bottom + 1) * kWidth; ++p) {
    const uint16_t c = *p;
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    *out++ = uint8_t((r << 3) | (r >> 2));
    *out++ = uint8_t((g << 2) | (g >> 4));
    *out++ = uint8_t((b << 3) | (b >> 2));
    *out++ = 255;
  }
  mx_js_update(rgba_.data(), top, rows);
  ++shown_count_;
  ShowAgain(paused_);
}

void CanvasPlatform::ShowAgain(bool paused) {
  paused_ = paused;
  const ScalePlan plan = Plan(scaling_);
  const ViewRect& v = plan.view;
  std::vector<int> blocks;
  if (paused) {
    for (const ViewRect& b : PauseBlocks(v)) blocks.insert(blocks.end(), {b.x, b.y, b.w, b.h});
  }
  mx_js_present(v.x, v.y, v.w, v.h, plan.prescale, plan.linear ? 1 : 0, blocks.data(),
                int(blocks.size() / 4));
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
