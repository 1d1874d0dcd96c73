#include "render/kept_frame.h"

#include <algorithm>

namespace mx {

namespace {

// The blocks a rectangle on the screen reaches: first and last column and row.
struct BlockSpan {
  int left, top, right, bottom;
};

BlockSpan SpanOf(const Rect& r) {
  return {(r.left - KeptFrame::kBlockLeft) / KeptFrame::kBlockWidth,
          (r.top - KeptFrame::kBlockTop) / KeptFrame::kBlockHeight,
          (r.right - 1 - KeptFrame::kBlockLeft) / KeptFrame::kBlockWidth,
          (r.bottom - 1 - KeptFrame::kBlockTop) / KeptFrame::kBlockHeight};
}

// How far the two frames' draws are searched for the next pair when they part: far enough for
// a stone or a text coming or going, not so far that a changed frame costs much.
constexpr int kLookAhead = 24;

}  // namespace

KeptFrame::KeptFrame(int width, int height)
    : picture_(width, height),
      width_(width),
      height_(height),
      columns_((width - kBlockLeft + kBlockWidth - 1) / kBlockWidth),
      rows_((height - kBlockTop + kBlockHeight - 1) / kBlockHeight) {}

DrawList& KeptFrame::StartDraws() {
  now_.Begin(width_, height_);
  return now_;
}

void KeptFrame::Mark(const Rect& r) {
  const BlockSpan s = SpanOf(r);
  for (int by = s.top; by <= s.bottom; ++by) {
    uint8_t* row = marked_.data() + size_t(by) * columns_;
    std::fill(row + s.left, row + s.right + 1, uint8_t(1));
  }
}

void KeptFrame::MarkFloor(const FloorLayer& floor) {
  for (int cy = 0; cy < TileGrid::kRows; ++cy) {
    for (int cx = 0; cx < TileGrid::kColumns; ++cx) {
      if (!floor.CellChanged(size_t(cy) * TileGrid::kColumns + cx)) continue;
      const int left = TileGrid::Left(cx), top = TileGrid::Top(cy);
      if (left >= width_ || top >= height_) continue;
      Mark({left, top, std::min(left + kTileSize, width_), std::min(top + kTileSize, height_)});
    }
  }
}

// Pairs this frame's draws with the last frame's, in order, as long runs of equal draws; every
// draw left without its pair marks the blocks it reaches. A block no such draw reaches is
// reached by paired draws only, equal and in the same order in both frames.
void KeptFrame::MarkUnmatchedDraws() {
  const std::vector<DrawOp>& now = now_.ops();
  const std::vector<DrawOp>& last = last_.ops();
  size_t i = 0, j = 0;
  while (i < now.size() && j < last.size()) {
    if (now[i] == last[j]) {
      ++i, ++j;
      continue;
    }
    // The nearest way to pair them again: draws gone from the last frame, or new in this one.
    size_t gone = 0, added = 0;
    for (size_t d = 1; d <= kLookAhead && gone == 0 && added == 0; ++d) {
      if (j + d < last.size() && now[i] == last[j + d]) gone = d;
      if (gone == 0 && i + d < now.size() && now[i + d] == last[j]) added = d;
    }
    if (gone > 0) {
      for (; gone > 0; --gone) Mark(last[j++].reach);
    } else if (added > 0) {
      for (; added > 0; --added) Mark(now[i++].reach);
    } else {
      Mark(now[i++].reach);
      Mark(last[j++].reach);
    }
  }
  for (; i < now.size(); ++i) Mark(now[i].reach);
  for (; j < last.size(); ++j) Mark(last[j].reach);
}

void KeptFrame::PaintMarked(const FloorLayer& floor) {
  const Surface& layer = floor.picture();
  blocks_painted_ = 0;
  for (int by = 0; by < rows_; ++by) {
    const int top = std::max(kBlockTop + by * kBlockHeight, 0);
    const int bottom = std::min(kBlockTop + (by + 1) * kBlockHeight, height_);
    for (int bx = 0; bx < columns_; ++bx) {
      if (!marked_[size_t(by) * columns_ + bx]) continue;
      ++blocks_painted_;
      const int left = std::max(kBlockLeft + bx * kBlockWidth, 0);
      const int right = std::min(kBlockLeft + (bx + 1) * kBlockWidth, width_);
      for (int y = top; y < bottom; ++y) {
        std::copy(layer.row(y) + left, layer.row(y) + right, picture_.row(y) + left);
      }
    }
  }
  // Each draw once over each row of marked blocks it reaches, clipped to them: every marked
  // block gets its draws in order.
  for (const DrawOp& op : now_.ops()) {
    const BlockSpan s = SpanOf(op.reach);
    for (int by = s.top; by <= s.bottom; ++by) {
      const uint8_t* row = marked_.data() + size_t(by) * columns_;
      for (int bx = s.left; bx <= s.right; ++bx) {
        if (!row[bx]) continue;
        int end = bx + 1;
        while (end <= s.right && row[end]) ++end;
        const Rect clip{kBlockLeft + bx * kBlockWidth, kBlockTop + by * kBlockHeight,
                        kBlockLeft + end * kBlockWidth, kBlockTop + (by + 1) * kBlockHeight};
        PlayOpWithin(op, clip, picture_);
        bx = end;
      }
    }
  }
}

// The marked blocks as rectangles on the screen: each row's runs of marked blocks, a run
// joined to the rectangle right above it where both span the same columns.
void KeptFrame::NoteMarked() {
  changed_.clear();
  for (int by = 0; by < rows_; ++by) {
    const uint8_t* row = marked_.data() + size_t(by) * columns_;
    const int top = std::max(kBlockTop + by * kBlockHeight, 0);
    const int bottom = std::min(kBlockTop + (by + 1) * kBlockHeight, height_);
    for (int bx = 0; bx < columns_; ++bx) {
      if (!row[bx]) continue;
      int end = bx + 1;
      while (end < columns_ && row[end]) ++end;
      const Rect run{std::max(kBlockLeft + bx * kBlockWidth, 0), top,
                     std::min(kBlockLeft + end * kBlockWidth, width_), bottom};
      bx = end;
      auto above = std::find_if(changed_.begin(), changed_.end(), [&](const Rect& r) {
        return r.bottom == top && r.left == run.left && r.right == run.right;
      });
      if (above != changed_.end()) {
        above->bottom = bottom;
      } else {
        changed_.push_back(run);
      }
    }
  }
}

void KeptFrame::PaintWhole(const FloorLayer& floor) {
  const Surface& layer = floor.picture();
  std::copy(layer.pixels().begin(), layer.pixels().end(), picture_.pixels().begin());
  PlayAll(now_, picture_);
  blocks_painted_ = blocks();
  changed_.assign(1, Rect{0, 0, width_, height_});
}

void KeptFrame::Paint(const FloorLayer& floor) {
  bool only_marked = valid_ && !floor.AllChanged();
  if (only_marked) {
    marked_.assign(size_t(blocks()), 0);
    MarkFloor(floor);
    MarkUnmatchedDraws();
    // Past about a third of the screen, block by block costs more than the whole.
    only_marked = std::count(marked_.begin(), marked_.end(), 1) * 3 <= blocks();
  }
  if (only_marked) {
    PaintMarked(floor);
    NoteMarked();
  } else {
    PaintWhole(floor);
  }
  std::swap(now_, last_);
  valid_ = true;
  black_ = false;
}

void KeptFrame::PaintBlack() {
  valid_ = false;
  if (black_) {
    changed_.clear();
    return;
  }
  picture_.Fill(kBlack565);
  changed_.assign(1, Rect{0, 0, width_, height_});
  black_ = true;
}

}  // namespace mx
