/*
 * Keeps the winners tables sorted on insertion and merges two of them by inserting only the
 * entries that are new.
 */
#include "screens/score_merge.h"

#include <utility>
#include <vector>

namespace mx {

int InsertWinner(ScoreTable& table, int type, const std::string& name, int32_t points) {
  auto& names = table.WinnerName[type];
  auto& scores = table.WinnerPoints[type];
  int place = 0;
  // Runs upwards from the last place, so the final hit is the best one; with 50, 30, 10 stored, 30
  // gets place 3.
  for (int k = kPlaces; k >= 1; --k) {
    if (scores[k] < points) place = k;
  }
  if (place == 0) return 0;
  // Shifts from the bottom so no row is overwritten before it is copied; the last place drops out.
  for (int k = kPlaces; k >= place + 1; --k) {
    names[k] = names[k - 1];
    scores[k] = scores[k - 1];
  }
  names[place] = name;
  scores[place] = points;
  return place;
}

void MergeNewEntries(const ScoreTable& before, const ScoreTable& now, ScoreTable& into) {
  for (int g = 1; g <= kGameTypes; ++g) {
    std::vector<std::pair<std::string, int32_t>> old;
    for (int p = 1; p <= kPlaces; ++p)
      old.emplace_back(before.WinnerName[g][p], before.WinnerPoints[g][p]);
    // `now` is in descending order, so the new entries go in best first and keep their order.
    for (int p = 1; p <= kPlaces; ++p) {
      const std::pair<std::string, int32_t> entry{now.WinnerName[g][p], now.WinnerPoints[g][p]};
      bool known = false;
      for (auto it = old.begin(); it != old.end(); ++it) {
        if (*it == entry) {
          // Each old entry matches once, so a second equal result still counts as new.
          old.erase(it);
          known = true;
          break;
        }
      }
      if (!known) InsertWinner(into, g, entry.first, entry.second);
    }
  }
}

}  // namespace mx
