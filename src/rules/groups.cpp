#include "rules/groups.h"

#include <string>

#include "core/floor.h"
#include "core/object_table.h"
#include "core/sound_cues.h"
#include "core/text_layer.h"
#include "rules/board_objects.h"
#include "rules/floating_texts.h"

namespace mx {

namespace {

// A stone with two or more neighbours of its colour marks itself and them; it counts one for
// itself and one for each of them not marked yet.
void CountAndMark(World& g, int i) {
  ObjectTable& o = g.Objects;
  int matching[kDirections];
  int matches = 0;
  for (int k = 1; k <= kDirections; ++k) {
    const int n = o.Neighbours[i][k];
    if (n > 0 && o.HeldColour[n] == o.HeldColour[i]) matching[matches++] = n;
  }
  if (matches < 2) return;
  int count = 1;
  for (int m = 0; m < matches; ++m) count += o.Mark[matching[m]] == 0 ? 1 : 0;
  g.GroupCount = static_cast<int16_t>(g.GroupCount + count);
  o.Mark[i] = 1;
  for (int m = 0; m < matches; ++m) o.Mark[matching[m]] = 1;
}

void Explode(World& g, FrameOut& out, int i) {
  ObjectTable& o = g.Objects;
  SpawnExplosion(g, out, o.PosX[i], o.PosY[i], o.HeldColour[i]);
  AddLight(g, out, o.PosX[i], o.PosY[i], 0.7);
  const std::string count = std::to_string(g.GroupCount);
  if (o.Variant[i] == o.HeldColour[i]) {
    AddFloatingText(g, o.PosX[i] - 30, o.PosY[i], kSmallWhite, "2 X " + count);
    g.Points += 2 * g.GroupCount;
  } else {
    AddFloatingText(g, o.PosX[i] - 10, o.PosY[i], kSmallWhite, count);
    g.Points += g.GroupCount;
  }
  ResetSlot(g, o.HeldStone[i]);
  o.HeldStone[i] = 0;
  o.HeldColour[i] = 0;
  o.Mark[i] = 0;
}

}  // namespace

int SpawnExplosion(World& g, FrameOut& out, int x, int y, int colour) {
  // Drawn whether or not a slot is free, so a full table does not change the rest of the game.
  const int state = g.Random.Between(4, 6);
  const int s = FindTransientSlot(g);
  if (s > 0) {
    constexpr int16_t kExplosionDepth = 104;
    PlaceObject(g.Objects, s,
                {kExplosions, 1, static_cast<int16_t>(colour), static_cast<int16_t>(x),
                 static_cast<int16_t>(y), kExplosionDepth, static_cast<int16_t>(state)});
  }
  g.ShakeCountdown = 2;
  TriggerSoundCue(g, out, kCueExplosion, x);
  return s;
}

void StepGroups(World& g, FrameOut& out) {
  ObjectTable& o = g.Objects;
  g.GroupCount = 0;
  for (int i = 1; i <= kSlotCount; ++i) {
    if (IsCell(o, i) && o.HeldColour[i] > 0) CountAndMark(g, i);
  }
  if (g.GroupCount <= 2) return;
  bool exploded = false;
  for (int i = 1; i <= kSlotCount; ++i) {
    if (IsCell(o, i) && o.Mark[i] > 0) {
      Explode(g, out, i);
      exploded = true;
    }
  }
  if (exploded) ++g.Kills;
}

}  // namespace mx
