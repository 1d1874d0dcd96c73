/*
 * Looks for the first broken rule in a world and returns it as text, an empty string meaning none
 * was found. WorldWatch::Check goes from slot ranges to stone ownership to the rules that span
 * ticks, and stops at the first fault. The first two read the world alone; the last compare it
 * with what the previous call stored, so Check has to be called once per tick.
 */
#include "soak/world_checks.h"

#include <set>

#include "rules/board_objects.h"

namespace mx {

namespace {

constexpr int kExplosionGroup = 8;
constexpr int kLongestExplosion = 28;  // frames from its first picture to its slot freed

bool IsStone(const ObjectTable& o, int s) {
  return o.InUse[s] > 0 && o.BitmapGroup[s] == 4 && o.BitmapIndex[s] == 3;
}

// 0 passes because it stands for an empty place; real slots run from 1 to kSlotCount inclusive.
bool InRange(int s) {
  return s >= 0 && s <= kSlotCount;
}

// Has to pass before the other checks, which use these numbers as indexes into the object table
// and types_seen_.
std::string SlotRangeFault(const World& g) {
  for (int r = 1; r <= kStorageRows; ++r) {
    for (int k = 1; k <= 3; ++k) {
      if (!InRange(g.Storage[r][k])) return "storage slot out of range";
    }
  }
  for (int k = 1; k <= 3; ++k) {
    if (!InRange(g.Carried[k])) return "carried slot out of range";
  }
  for (int s = 1; s <= kSlotCount; ++s) {
    if (!InRange(g.Objects.HeldStone[s])) return "held stone out of range at " + std::to_string(s);
  }
  if (g.GameType < 0 || g.GameType > kGameTypes) return "game type out of range";
  if (g.GameRunning && g.GameType == 0) return "a game without a game type";
  // One past the last row means the storage is full.
  if (g.ActiveRow < 0 || g.ActiveRow > kStorageRows + 1) return "active row out of range";
  if (g.BoardEnd < 0 || g.BoardEnd > kSlotCount) return "board end out of range";
  return "";
}

}  // namespace

std::string StoneBookkeepingFault(const World& g) {
  const ObjectTable& o = g.Objects;
  std::set<int> owned;
  // Claims slot s for one place. The set refuses a second insert, so stone 40 found in the storage
  // and again in field 7 gives "stone 40 twice, in field 7".
  auto own = [&](int s, const std::string& where) -> std::string {
    if (!IsStone(o, s)) return where + " holds slot " + std::to_string(s) + ", not a stone";
    if (!owned.insert(s).second) return "stone " + std::to_string(s) + " twice, in " + where;
    return "";
  };
  for (int r = 1; r <= kStorageRows; ++r) {
    const int full = (g.Storage[r][1] > 0) + (g.Storage[r][2] > 0) + (g.Storage[r][3] > 0);
    if (full != 0 && full != 3) return "storage row " + std::to_string(r) + " partly full";
    for (int k = 1; k <= 3 && full == 3; ++k) {
      if (auto f = own(g.Storage[r][k], "the storage"); !f.empty()) return f;
    }
  }
  for (int k = 1; k <= 3 && g.Carried[1] > 0; ++k) {
    if (auto f = own(g.Carried[k], "the stack"); !f.empty()) return f;
  }
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsStone(o, s) && s <= g.BoardEnd) return "stone inside the board's slots";
    if (!IsBoardField(o, s) || o.HeldStone[s] == 0) continue;
    if (auto f = own(o.HeldStone[s], "field " + std::to_string(s)); !f.empty()) return f;
  }
  // The reverse direction: every place has made its claims by now, so a stone missing from the set
  // lies nowhere.
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsStone(o, s) && owned.count(s) == 0) return "stone " + std::to_string(s) + " lost";
  }
  return "";
}

std::string WorldWatch::Check(const World& g) {
  if (std::string f = SlotRangeFault(g); !f.empty()) return f;
  if (std::string f = StoneBookkeepingFault(g); !f.empty()) return f;
  const ObjectTable& o = g.Objects;
  for (int s = 1; s <= kSlotCount; ++s) {
    const bool explosion = o.InUse[s] > 0 && o.BitmapGroup[s] == kExplosionGroup;
    // Counts the ticks in a row that show an explosion; one tick without starts again from 0. The
    // 28th passes, the 29th is a fault.
    explosion_age_[s] = explosion ? explosion_age_[s] + 1 : 0;
    if (explosion_age_[s] > kLongestExplosion)
      return "explosion in slot " + std::to_string(s) + " not freed after " +
             std::to_string(kLongestExplosion) + " frames";
  }
  const bool in_game = g.GameRunning && !g.GameOver;
  // Compared only if the previous tick was in a game too, so a new game may start below the old
  // score.
  if (in_game && in_game_ && g.Points < points_)
    return "points fell from " + std::to_string(points_) + " to " + std::to_string(g.Points);
  in_game_ = in_game;
  points_ = g.Points;
  if (in_game) types_seen_[g.GameType] = true;
  return "";
}

std::string WorldWatch::TypesSeen() const {
  std::string seen;
  for (int t = 1; t <= kGameTypes; ++t) {
    if (types_seen_[t]) seen += std::to_string(t);
  }
  return seen;
}

}  // namespace mx
