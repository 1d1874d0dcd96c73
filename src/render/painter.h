// The frame's picture, painted from the world and the frame's output: the lit floor, objects in
// ascending depth, a veil over the board on the help, info and entry screens, text. It keeps
// what it needs between frames (the lit floor, the last picture and its draws) to paint again
// only what changed, and says where that is, so that a platform may show only that.
#pragma once

#include <memory>
#include <span>

#include "core/assets.h"
#include "core/frame_out.h"
#include "core/texts.h"
#include "core/world.h"
#include "platform/display_config.h"
#include "platform/surface.h"

namespace mx {

class Painter {
 public:
  // A black picture of the screen's size; the first paint is whole.
  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The picture and the rectangles where it may differ from the last one painted (all of it
  // after Forget; none on a frame that changed nothing).
  struct Painted {
    const Surface& picture;
    std::span<const Rect> changed;
  };

  // This frame's picture (the floor's light worked out: LightFloor). Changes nothing else.
  Painted Paint(const World& g, const FrameOut& out, const Assets& assets);
  // The picture all black: a tick that paints none (before the game's first frame, or with
  // pictures left out).
  Painted PaintBlack();
  // Makes the next paint whole: whenever what it kept may no longer hold (new pictures).
  void Forget();

  const Surface& picture() const;
  std::span<const Rect> changed() const;

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

// The window's notes (the pause, a saved screenshot) over a copy of the shown picture, outside the
// game and its picture: the play area dimmed, the note's lines in the game's own fonts centred on
// it (render/overlay.cpp).
void DrawOverlay(Surface& picture, Overlay overlay, Language language, const Assets& assets);

}  // namespace mx
