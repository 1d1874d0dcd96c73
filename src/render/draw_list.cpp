/*
 * Records draws as values with the screen rectangle each one changes, and plays them back whole or
 * clipped. Draws with an empty reach are dropped on recording, so playback tests for emptiness
 * only after clipping. Copies and additive draws keep a pointer to their picture, which must
 * outlive the recorded list.
 */
#include "render/draw_list.h"

#include <algorithm>

#include "platform/blit.h"

namespace mx {

namespace {

// Rectangles that don't touch give a right or bottom edge at or before the left or top one;
// callers test IsEmpty before drawing.
Rect Meet(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The part of the op's source that lands on `part` of its reach.
Rect SourceOf(const DrawOp& op, const Rect& part) {
  // The offset from screen to source stays fixed however the draw is clipped: with src.left 40
  // landing at x 100, a part starting at 110 reads from 50.
  const int dx = op.src.left - op.x, dy = op.src.top - op.y;
  return {part.left + dx, part.top + dy, part.right + dx, part.bottom + dy};
}

void Play(const DrawOp& op, const Rect& part, Surface& target) {
  switch (op.kind) {
    case DrawOp::kCopy:
      KeyedCopy(target, part.left, part.top, *op.picture, SourceOf(op, part));
      break;
    case DrawOp::kAdd:
      AdditiveDraw(target, part, *op.picture, SourceOf(op, part), op.skip_transparent, op.strength);
      break;
    case DrawOp::kDarken:
      DarkenRect(target, part.left, part.top, part.right, part.bottom);
      break;
  }
}

}  // namespace

void DrawList::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  // Clearing keeps the vector's capacity, so a list reused each frame seldom needs to allocate.
  ops_.clear();
}

void DrawList::Copy(int x, int y, const Surface& src, const Rect& src_rect) {
  const Rect reach = CopyReach(width_, height_, x, y, src, src_rect);
  if (IsEmpty(reach)) return;
  ops_.push_back({DrawOp::kCopy, false, 0, x, y, src_rect, reach, 0, &src});
}

void DrawList::Add(const Rect& dst_rect, const Surface& src, const Rect& src_rect,
                   bool skip_transparent, int strength) {
  const Rect reach = AdditiveReach(width_, height_, dst_rect, src, src_rect, strength);
  if (IsEmpty(reach)) return;
  // Strengths from 255 up draw alike; keeping them as one keeps equal draws equal.
  ops_.push_back({DrawOp::kAdd, skip_transparent, int16_t(std::min(strength, 255)), dst_rect.left,
                  dst_rect.top, src_rect, reach, 0, &src});
}

void DrawList::Darken(int left, int top, int right, int bottom) {
  // Clipped to the screen here, as the other draws are by their reach functions.
  const Rect reach = Meet({left, top, right, bottom}, {0, 0, width_, height_});
  if (IsEmpty(reach)) return;
  ops_.push_back({DrawOp::kDarken, false, 0, 0, 0, {}, reach, 0, nullptr});
}

void PlayOp(const DrawOp& op, Surface& target) {
  Play(op, op.reach, target);
}

void PlayOpWithin(const DrawOp& op, const Rect& clip, Surface& target) {
  const Rect part = Meet(op.reach, clip);
  if (!IsEmpty(part)) Play(op, part, target);
}

void PlayAll(const DrawList& draws, Surface& target) {
  // Recording order matters: later draws cover or blend with what earlier ones left.
  for (const DrawOp& op : draws.ops()) PlayOp(op, target);
}

}  // namespace mx
