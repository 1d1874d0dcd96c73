// Trying moves on a copy of the game with the rules' own steps: a take and a drop as the pointer
// makes them, and the slide and group steps run until the board is still. What the storage
// countdown would refill meanwhile is left out: a player cannot know those colours.
#pragma once

#include <memory>
#include <vector>

#include "core/frame_out.h"
#include "core/world.h"

namespace mx {

class TrialBoard {
 public:
  TrialBoard();

  // Copies the game and notes its board fields.
  void Reset(const World& g);
  // Becomes a copy of another trial, its board fields included.
  void CopyFrom(const TrialBoard& other);

  // Takes storage row `row` with the rules' own take step.
  void Take(int row);
  // Drops the carried stack on top field `top` with the rules' own drop step; returns how many
  // stones landed.
  int Drop(int top);
  // Slide and group steps until a frame starts with no stone able to slide and explodes nothing,
  // or `max_frames` have run; returns the frames run.
  int Settle(int max_frames);

  const World& world() const { return world_; }
  const std::vector<int>& fields() const { return fields_; }
  const std::vector<int>& top_fields() const { return top_fields_; }

 private:
  bool AnyStoneCanSlide() const;

  World world_;
  std::unique_ptr<FrameOut> scratch_;  // lights and cues of the tried frames, never shown
  std::vector<int> fields_, top_fields_;
};

}  // namespace mx
