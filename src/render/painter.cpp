/*
 * Updates a kept floor layer, then a kept picture from it, and returns views that the next paint
 * overwrites.
 */
#include "render/painter.h"

#include "platform/screen_size.h"
#include "render/floor_layer.h"
#include "render/kept_frame.h"
#include "render/renderer.h"

namespace mx {

struct Painter::Kept {
  FloorLayer floor;  // the black screen with the lit floor on it
  KeptFrame frame{kScreenWidth, kScreenHeight};
};

Painter::Painter() : kept_(std::make_unique<Kept>()) {}

// Defined here because unique_ptr needs Kept complete to delete it.
Painter::~Painter() = default;

Painter::Painted Painter::Paint(const World& g, const FrameOut& out, const Assets& assets) {
  // Must precede the frame's Paint, which reads the cell changes noted here.
  kept_->floor.Update(g, out, assets, kScreenWidth, kScreenHeight);
  RecordOverFloor(g, out, assets, kept_->frame.StartDraws());
  kept_->frame.Paint(kept_->floor);
  return {picture(), changed()};
}

Painter::Painted Painter::PaintBlack() {
  // Leaves the floor layer as it is; a second black in a row reports no rectangles.
  kept_->frame.PaintBlack();
  return {picture(), changed()};
}

void Painter::Forget() {
  kept_->floor.Forget();
  kept_->frame.Forget();
}

const Surface& Painter::picture() const {
  return kept_->frame.picture();
}

std::span<const Rect> Painter::changed() const {
  return kept_->frame.changed();
}

}  // namespace mx
