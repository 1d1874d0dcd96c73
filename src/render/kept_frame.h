// The last frame's picture, kept. A frame is the floor layer with its draws over it, and most
// frames differ from the last in a few places: a stone sliding, a number counting. So the
// screen is cut into blocks, and only the blocks that a changed floor cell or a draw of one
// frame but not the other reaches are painted again; every other block is reached by the same
// draws in the same order over the same floor, so it holds this frame's pixels already. When
// much has changed, or after Forget, the whole frame is painted. What was painted is told as a
// few rectangles: outside them the picture is the last one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/draw_list.h"
#include "render/floor_layer.h"

namespace mx {

class KeptFrame {
 public:
  // Blocks are 40 x 20, placed so that each holds whole cells of the floor's grid.
  static constexpr int kBlockWidth = 40, kBlockHeight = 20;
  static constexpr int kBlockLeft = 10 - kBlockWidth, kBlockTop = 10 - kBlockHeight;

  // A black picture of this size; the first Paint paints it whole.
  KeptFrame(int width, int height);

  // The next Paint paints everything.
  void Forget() { valid_ = false; }

  // This frame's draws over the floor, emptied for the picture's size.
  DrawList& StartDraws();
  // Makes the picture the floor layer (of the picture's size) with this frame's draws over it,
  // drawn in order.
  void Paint(const FloorLayer& floor);
  // The picture all black; the next Paint paints it whole.
  void PaintBlack();

  const Surface& picture() const { return picture_; }
  // Where the last Paint or PaintBlack may have changed the picture: a few rectangles, none
  // when nothing changed.
  std::span<const Rect> changed() const { return changed_; }

  // How many blocks the last Paint painted, and how many the screen has.
  int blocks_painted() const { return blocks_painted_; }
  int blocks() const { return columns_ * rows_; }

 private:
  void Mark(const Rect& r);
  void MarkFloor(const FloorLayer& floor);
  void MarkUnmatchedDraws();
  void PaintMarked(const FloorLayer& floor);
  void PaintWhole(const FloorLayer& floor);
  void NoteMarked();

  Surface picture_;
  bool valid_ = false;
  bool black_ = false;  // PaintBlack made it so, and no Paint came since
  int width_, height_;
  int columns_, rows_;
  int blocks_painted_ = 0;
  DrawList now_, last_;
  std::vector<uint8_t> marked_;  // a block to paint again, column by column, row by row
  std::vector<Rect> changed_;
};

}  // namespace mx
