// The draws a frame makes over the floor (colour-keyed copies, additive glyphs, the veil), kept
// as values: a frame can be painted from them whole, or only where they differ from the last
// frame's (KeptFrame).
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/blit.h"
#include "platform/surface.h"

namespace mx {

struct DrawOp {
  enum Kind : uint8_t { kCopy = 1, kAdd = 2, kDarken = 3 };
  Kind kind = kCopy;
  bool skip_transparent = false;  // additive draws only
  int16_t strength = 0;           // additive draws only
  int32_t x = 0, y = 0;           // where the source rectangle's corner lands
  Rect src{};                     // the source rectangle (the veil: none)
  Rect reach{};                   // the pixels it changes: never empty, always on the screen
  int32_t unused = 0;             // fills what would be padding, so that bytes compare
  const Surface* picture = nullptr;

  // Byte for byte: a frame compares some thousand of them with the last frame's.
  bool operator==(const DrawOp& o) const { return std::memcmp(this, &o, sizeof(DrawOp)) == 0; }
};
static_assert(std::has_unique_object_representations_v<DrawOp>);

// Keeps only draws that change pixels, each with the rectangle it changes, exactly as the draws
// straight onto a surface of this size would (DirectCanvas).
class DrawList {
 public:
  // Empties the list for a screen of this size.
  void Begin(int width, int height);

  void Copy(int x, int y, const Surface& src, const Rect& src_rect);
  void Add(const Rect& dst_rect, const Surface& src, const Rect& src_rect, bool skip_transparent,
           int strength);
  void Darken(int left, int top, int right, int bottom);

  const std::vector<DrawOp>& ops() const { return ops_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<DrawOp> ops_;
};

// The same three draws straight onto a surface.
class DirectCanvas {
 public:
  explicit DirectCanvas(Surface& target) : target_(target) {}
  void Copy(int x, int y, const Surface& src, const Rect& src_rect) {
    KeyedCopy(target_, x, y, src, src_rect);
  }
  void Add(const Rect& dst_rect, const Surface& src, const Rect& src_rect, bool skip_transparent,
           int strength) {
    AdditiveDraw(target_, dst_rect, src, src_rect, skip_transparent, strength);
  }
  void Darken(int left, int top, int right, int bottom) {
    DarkenRect(target_, left, top, right, bottom);
  }

 private:
  Surface& target_;
};

// Draws `op` whole, or only its pixels inside `clip`: the same pixels there either way.
void PlayOp(const DrawOp& op, Surface& target);
void PlayOpWithin(const DrawOp& op, const Rect& clip, Surface& target);
void PlayAll(const DrawList& draws, Surface& target);

}  // namespace mx
