/*
 * Plays moves on its own copy of the world by setting the pointer and running the rules' steps.
 * Reset or CopyFrom fills the copy, then Take, Drop and Settle change it in place, so the game
 * itself stays untouched.
 */
#include "player/trial_board.h"

#include "rules/board_objects.h"
#include "rules/carrying.h"
#include "rules/groups.h"
#include "rules/sliding.h"

namespace mx {

TrialBoard::TrialBoard() : scratch_(std::make_unique<FrameOut>()) {}

void TrialBoard::Reset(const World& g) {
  world_ = g;
  fields_.clear();
  top_fields_.clear();
  const ObjectTable& o = g.Objects;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (!IsBoardField(o, s)) continue;
    fields_.push_back(s);
    // Tested only for board fields, so the top fields are a subset, both lists in ascending slot
    // order.
    if (IsTopField(o, s)) top_fields_.push_back(s);
  }
}

// The scratch frame stays each board's own; only world and field lists are copied.
void TrialBoard::CopyFrom(const TrialBoard& other) {
  world_ = other.world_;
  fields_ = other.fields_;
  top_fields_ = other.top_fields_;
}

void TrialBoard::Take(int row) {
  world_.MouseX = StorageRowX(row);
  world_.MouseY = StorageCellY(2);
  world_.LeftDown = true;
  StepStorageRows(world_);
}

int TrialBoard::Drop(int top) {
  const ObjectTable& o = world_.Objects;
  world_.MouseX = o.PosX[top];
  world_.MouseY = o.PosY[top];
  world_.LeftDown = true;
  const int placed = world_.StonesPlaced;
  scratch_->LightCount = 0;
  StepDrop(world_, *scratch_);
  // StonesPlaced is a running count, so the difference gives this drop's stones, 0 if none landed.
  return world_.StonesPlaced - placed;
}

bool TrialBoard::AnyStoneCanSlide() const {
  const ObjectTable& o = world_.Objects;
  for (int f : fields_) {
    if (o.HeldStone[f] == 0) continue;
    const int below = o.Neighbours[f][kBelow];
    if (below > 0 && o.HeldStone[below] == 0) return true;
  }
  return false;
}

int TrialBoard::Settle(int max_frames) {
  for (int frame = 0; frame < max_frames; ++frame) {
    // Asked before the steps run, since they may move stones. A board already at rest that
    // explodes nothing returns 1, not 0: the frame that proves it still is counted.
    const bool still = !AnyStoneCanSlide();
    const int kills = world_.Kills;
    world_.SpawnCursor = kSlotCount;
    scratch_->LightCount = 0;
    StepSlide(world_, *scratch_);
    StepGroups(world_, *scratch_);
    if (still && world_.Kills == kills) return frame + 1;
  }
  return max_frames;
}

}  // namespace mx
