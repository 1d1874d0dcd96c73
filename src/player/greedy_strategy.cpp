#include "player/greedy_strategy.h"

#include "rules/board_objects.h"
#include "rules/sliding.h"

namespace mx {

namespace {

// Colour of the stone a stack dropped on `top` comes to rest on, 0 for none: the stack falls
// through the empty fields below the top field.
int ColourBelowLanding(const ObjectTable& o, int top) {
  int field = top;
  for (int below = o.Neighbours[field][kBelow]; below > 0 && o.HeldStone[below] == 0;
       below = o.Neighbours[field][kBelow]) {
    field = below;
  }
  const int below = o.Neighbours[field][kBelow];
  return below > 0 ? o.Variant[o.HeldStone[below]] : 0;
}

}  // namespace

int GreedyStrategy::RowToTake(const World& g) {
  for (int r = 1; r <= kStorageRows; ++r) {
    if (g.Storage[r][1] > 0) return r;
  }
  return 0;
}

int GreedyStrategy::FieldToDropOn(const World& g) {
  const ObjectTable& o = g.Objects;
  const int bottom_colour = o.Variant[g.Carried[3]];
  int best = 0, best_score = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (!IsTopField(o, s)) continue;
    const int landing = StonesThatFit(o, s);
    if (landing == 0) continue;
    const int score = 10 * landing + (ColourBelowLanding(o, s) == bottom_colour ? 5 : 0);
    if (score > best_score) {
      best = s;
      best_score = score;
    }
  }
  return best;
}

}  // namespace mx
