/*
 * Lists the points that accept a touch in the game's present state, then moves a touch to the
 * nearest one in reach. The list is rebuilt from the world on each call, so nothing is remembered
 * between touches.
 */
#include "player/touch_assist.h"

#include <cstdint>

#include "core/screen_states.h"
#include "rules/board_objects.h"
#include "rules/console.h"
#include "rules/sliding.h"
#include "screens/highscore_entry.h"
#include "screens/side_panel.h"

namespace mx {

namespace {

ScreenPoint PointOf(ButtonId id) {
  return {ButtonOf(id).x, ButtonOf(id).y};
}

bool RowIsFull(const World& g, int row) {
  for (int k = 1; k <= 3; ++k) {
    if (g.Storage[row][k] <= 0) return false;
  }
  return true;
}

}  // namespace

std::vector<ScreenPoint> TouchTargets(const World& g) {
  std::vector<ScreenPoint> targets;
  // Tested first: while the question is open, no other target may attract a touch.
  if (g.ConfirmOpen) return {PointOf(kJaButton), PointOf(kNeinButton)};
  for (const ButtonSpec& b : ConsoleButtons()) {
    if (b.slot != kJaButton && b.slot != kNeinButton) targets.push_back({b.x, b.y});
  }
  // The entry screen is tested before the running game, so letters are offered whatever the game
  // flags say.
  if (g.ScreenState == kEntryScreen) {
    for (char c = 'A'; c <= 'Z'; ++c) targets.push_back(LetterPoint(c));
    return targets;
  }
  const bool playing = g.GameRunning && !g.GameOver;
  if (!playing) {
    for (int t = 1; t <= kGameTypes; ++t) targets.push_back(MenuLinePoint(t));
    return targets;
  }
  if (g.Carried[1] == 0) {
    for (int r = 1; r <= kStorageRows; ++r) {
      // One point stands for the whole row: the middle of its three cells.
      if (RowIsFull(g, r)) targets.push_back({StorageRowX(r), StorageCellY(2)});
    }
  } else {
    const ObjectTable& o = g.Objects;
    for (int s = 1; s <= kSlotCount; ++s) {
      if (IsTopField(o, s) && StonesThatFit(o, s) > 0) targets.push_back({o.PosX[s], o.PosY[s]});
    }
  }
  return targets;
}

ScreenPoint AssistTouch(const World& g, ScreenPoint at, int radius) {
  ScreenPoint best = at;
  // Squared distances in 64 bits avoid both a root and overflow. With radius 10, a target 6 across
  // and 8 down gives 100 and still counts; of two equally near, the later listed wins.
  int64_t best_d2 = int64_t(radius) * radius;
  for (const ScreenPoint& t : TouchTargets(g)) {
    const int64_t dx = t.x - at.x, dy = t.y - at.y;
    const int64_t d2 = dx * dx + dy * dy;
    if (d2 <= best_d2) {
      best = t;
      best_d2 = d2;
    }
  }
  return best;
}

}  // namespace mx
