#include "core/object_step.h"

#include "core/floor.h"
#include "core/object_table.h"

namespace mx {

namespace {

constexpr int16_t kLastExplosionFrame = 28;

SourceEdges Edges(int left, int right, int top, int bottom) {
  return {static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(top),
          static_cast<int16_t>(bottom)};
}

// The frame bitmap is one full-screen picture; each piece is cut where it is shown.
SourceEdges FramePicture(int variant) {
  static constexpr SourceEdges kPieces[] = {
      {0, 800, 0, 60},       // top bar
      {0, 100, 60, 540},     // left bar
      {0, 800, 540, 600},    // bottom bar
      {590, 800, 60, 540},   // right panel
      {240, 560, 190, 410},  // exit-confirmation picture
  };
  if (variant < 1 || variant > 5) return {0, 0, 0, 0};
  return kPieces[variant - 1];
}

SourceEdges BoardPieceEdges(int index, int state, int variant) {
  switch (index) {
    case kCellPicture:
      return Edges(0, 28, 26 * (variant - 1), 26 * variant);
    case kShadowPicture:
      return Edges(0, 27, 27 * (state - 1), 27 * state);
    case kStonePicture:
      return Edges(0, 27, 25 * (variant - 1), 25 * variant);
    default:
      return {0, 0, 0, 0};
  }
}

bool PointerInside(const World& g, int s) {
  const ObjectTable& o = g.Objects;
  return o.PosX[s] - o.HalfWidth[s] < g.MouseX && g.MouseX < o.PosX[s] + o.HalfWidth[s] &&
         o.PosY[s] - o.HalfHeight[s] < g.MouseY && g.MouseY < o.PosY[s] + o.HalfHeight[s];
}

// Uses the sizes of the previous computation, so a button created this frame reacts from the
// next frame on. True when the button is pressed: its action runs before FinishPressed.
bool StepButton(World& g, FrameOut& out, int s) {
  ObjectTable& o = g.Objects;
  if (!PointerInside(g, s)) {
    o.State[s] = 1;
    return false;
  }
  if (g.LeftDown || g.RightDown) {
    o.State[s] = 3;
    return true;
  }
  o.State[s] = 2;
  AddLight(g, out, o.PosX[s], o.PosY[s], 1.0);
  return false;
}

// Read after the action: it may have rebuilt the board.
void FinishPressed(World& g, FrameOut& out, int s) {
  const ObjectTable& o = g.Objects;
  AddLight(g, out, o.PosX[s], o.PosY[s], 2.0);
}

void StepExplosion(World& g, int s) {
  if (g.Objects.State[s] >= kLastExplosionFrame) {
    ResetSlot(g, s);
  } else {
    g.Objects.State[s] += 1;
  }
}

void ComputePicture(ObjectTable& o, int s) {
  const SourceEdges e = SourceRect(o.BitmapGroup[s], o.BitmapIndex[s], o.State[s], o.Variant[s]);
  o.SrcLeft[s] = e.left;
  o.SrcRight[s] = e.right;
  o.SrcTop[s] = e.top;
  o.SrcBottom[s] = e.bottom;
  o.Width[s] = static_cast<int16_t>(e.right - e.left);
  o.Height[s] = static_cast<int16_t>(e.bottom - e.top);
  o.HalfWidth[s] = static_cast<int16_t>(o.Width[s] / 2);
  o.HalfHeight[s] = static_cast<int16_t>(o.Height[s] / 2);
}

}  // namespace

SourceEdges SourceRect(int16_t group, int16_t index, int16_t state, int16_t variant) {
  switch (group) {
    case kFramePictures:
      return index == 1 ? FramePicture(variant) : SourceEdges{0, 0, 0, 0};
    case kButtons:  // six pictures of three 48-pixel rows each: idle, hover, pressed
      return Edges(0, 64, 48 * (state - 1) + 144 * (variant - 1), 48 * state + 144 * (variant - 1));
    case kBoardPieces:
      return BoardPieceEdges(index, state, variant);
    case kExplosions:  // a column per stone colour, a row per animation step
      return Edges(75 * (variant - 1), 75 * variant, 75 * (state - 1), 75 * state);
    default:
      return {0, 0, 0, 0};
  }
}

int ObjectWalk::Next(World& g, FrameOut& out) {
  ObjectTable& o = g.Objects;
  // A button action may rebuild the whole board; the walk then simply goes on with the rest of
  // this slot and the next slots of the new board.
  if (pressed_) {
    pressed_ = false;
    FinishPressed(g, out, slot_);
    if (o.BitmapGroup[slot_] == kExplosions) StepExplosion(g, slot_);
    ComputePicture(o, slot_);
  }
  while (++slot_ <= kSlotCount) {
    const int s = slot_;
    if (o.InUse[s] <= 0) continue;
    if (o.BitmapGroup[s] == kButtons && StepButton(g, out, s)) {
      pressed_ = true;
      return s;
    }
    if (o.BitmapGroup[s] == kExplosions) StepExplosion(g, s);
    ComputePicture(o, s);
  }
  slot_ = kSlotCount;
  return 0;
}

void StepObjects(World& g, FrameOut& out) {
  ObjectWalk walk;
  while (walk.Next(g, out) != 0) {
  }
}

}  // namespace mx
