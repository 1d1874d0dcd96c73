// The last frame's picture, kept in the back buffer. A frame is the floor layer with its draws
// over it, and most frames differ from the last in a few places: a stone sliding, a number
// counting. So the screen is cut into blocks, and only the blocks that a changed floor cell or
// a draw of one frame but not the other reaches are painted again; every other block is reached
// by the same draws in the same order over the same floor, so it holds this frame's pixels
// already. When much has changed, or the back buffer is not the one painted last, the whole
// frame is painted.
#pragma once

#include <cstdint>
#include <vector>

#include "render/draw_list.h"
#include "render/floor_layer.h"

namespace mx {

class KeptFrame {
 public:
  // Blocks are 40 x 20, placed so that each holds whole cells of the floor's grid.
  static constexpr int kBlockWidth = 40, kBlockHeight = 20;
  static constexpr int kBlockLeft = 10 - kBlockWidth, kBlockTop = 10 - kBlockHeight;

  // The next Paint paints everything: call it whenever anything else wrote to the back buffer.
  void Forget() { valid_ = false; }

  // This frame's draws over the floor, emptied for a screen of this size.
  DrawList& StartDraws(int width, int height);
  // Makes `target` the floor layer with this frame's draws over it, drawn in order (whole
  // where StartDraws was given another size).
  void Paint(const FloorLayer& floor, Surface& target);

  // How many blocks the last Paint painted, and how many the screen has.
  int blocks_painted() const { return blocks_painted_; }
  int blocks() const { return columns_ * rows_; }

 private:
  void Mark(const Rect& r);
  void MarkFloor(const FloorLayer& floor);
  void MarkUnmatchedDraws();
  void PaintMarked(const FloorLayer& floor, Surface& target);

  bool valid_ = false;
  const uint16_t* pixels_ = nullptr;  // the back buffer painted last
  int width_ = 0, height_ = 0;
  int columns_ = 0, rows_ = 0;
  int blocks_painted_ = 0;
  DrawList now_, last_;
  std::vector<uint8_t> marked_;  // a block to paint again, column by column, row by row
};

}  // namespace mx
