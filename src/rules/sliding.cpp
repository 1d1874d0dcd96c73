/*
 * Moves stones down the board by handing slot numbers from field to field through HeldStone, and
 * lets the player drop the carried stack on a top field. The Neighbours links made by the board
 * build define the columns. A stone object's own position follows its field in the next slide
 * pass.
 */
#include "rules/sliding.h"

#include "core/floor.h"
#include "core/object_table.h"
#include "core/sound_cues.h"
#include "rules/board_objects.h"

namespace mx {

namespace {

constexpr int kHoverReach = 10;

void SlideOrRest(World& g, FrameOut& out, int field) {
  ObjectTable& o = g.Objects;
  const int stone = o.HeldStone[field];
  // The field's shadow sits in the slot after it: 2 while the field is filled, 1 while it is
  // empty.
  o.State[field + 1] = 2;
  o.PosX[stone] = o.PosX[field];
  o.PosY[stone] = o.PosY[field];
  o.Depth[stone] = kStoneDepth;
  const int below = o.Neighbours[field][kBelow];
  if (below > 0 && o.HeldStone[below] == 0) {
    // If the field below has a higher slot number, its turn comes later in this same pass and the
    // stone may move on again.
    o.HeldStone[below] = static_cast<int16_t>(stone);
    o.HeldStone[field] = 0;
    AddLight(g, out, o.PosX[field], o.PosY[field], 0.5);
    TriggerSoundCue(g, out, kCueSlide, o.PosX[field]);
  } else {
    // Set for resting stones alone; a field whose stone has just left keeps the 0 from StepSlide,
    // so StepGroups passes over it.
    o.HeldColour[field] = o.Variant[stone];
  }
}

// A field that does not exist holds no room, so a column too short for the stack takes only the
// bottom stones that fit.
bool HasRoom(const ObjectTable& o, int field) {
  return field > 0 && o.HeldStone[field] == 0;
}

void Land(World& g, int field, int stone) {
  g.Objects.HeldStone[field] = static_cast<int16_t>(stone);
}

}  // namespace

int StonesThatFit(const ObjectTable& o, int top) {
  const int b = o.Neighbours[top][kBelow];
  const int c = b > 0 ? o.Neighbours[b][kBelow] : 0;
  if (!HasRoom(o, top)) return 0;
  const bool b_free = HasRoom(o, b);
  const bool c_free = HasRoom(o, c);
  if (b_free && c_free) return 3;
  if (b_free) return 2;
  // Here the second field is taken or absent. One stone fits unless the third field is empty,
  // because the second's stone is then about to move.
  if (b == 0 || !c_free) return 1;
  return 0;
}

namespace {

void TryDrop(World& g, int top) {
  const ObjectTable& o = g.Objects;
  const int b = o.Neighbours[top][kBelow];
  const int c = b > 0 ? o.Neighbours[b][kBelow] : 0;
  const int landed = StonesThatFit(o, top);
  // A refused drop changes nothing, so the stack stays in hand and is tried again each frame while
  // the button is held there.
  if (landed == 0) return;
  const int fields[] = {top, b, c};
  for (int k = 1; k <= 3; ++k) {
    // With landed = 2, k = 1 gives 0 and that stone vanishes, k = 2 gives the top field and k = 3
    // the one below.
    const int stack_place = k - (3 - landed);  // 1 = top field, counted downwards
    if (stack_place >= 1) {
      Land(g, fields[stack_place - 1], g.Carried[k]);
    } else {
      ResetSlot(g, g.Carried[k]);
    }
  }
  g.Points += landed;
  g.StonesPlaced += landed;
  // With the stack emptied, no further top field in this pass can drop it again.
  for (int k = 1; k <= 3; ++k) g.Carried[k] = 0;
}

void HoverTopField(World& g, FrameOut& out, int field) {
  ObjectTable& o = g.Objects;
  // The bounds are exclusive: a field at x 200 reacts from 191 to 209.
  const bool over =
      o.PosX[field] - kHoverReach < g.MouseX && g.MouseX < o.PosX[field] + kHoverReach &&
      o.PosY[field] - kHoverReach < g.MouseY && g.MouseY < o.PosY[field] + kHoverReach;
  if (!over) {
    o.Variant[field] = kTopFieldVariant;
  } else if (!g.LeftDown) {
    o.Variant[field] = kHoverVariant;
    AddLight(g, out, o.PosX[field], o.PosY[field], 0.3);
  } else if (g.Carried[1] > 0) {
    o.Variant[field] = kHoverVariant;
    AddLight(g, out, o.PosX[field], o.PosY[field], 0.7);
    TryDrop(g, field);
  }
}

}  // namespace

void StepSlide(World& g, FrameOut& out) {
  ObjectTable& o = g.Objects;
  for (int i = 1; i <= kSlotCount; ++i) {
    if (!IsBoardField(o, i)) continue;
    o.HeldColour[i] = 0;
    o.Mark[i] = 0;
    if (o.HeldStone[i] == 0) {
      o.State[i + 1] = 1;
    } else {
      SlideOrRest(g, out, i);
    }
  }
}

void StepDrop(World& g, FrameOut& out) {
  for (int i = 1; i <= kSlotCount; ++i) {
    if (IsTopField(g.Objects, i)) HoverTopField(g, out, i);
  }
}

}  // namespace mx
