/*
 * Counts the cells and stones in the object table and writes the panel's numbers from that count
 * and the world's running totals. CountBoard has to run first, as DrawStatistics takes its result.
 */
#include "rules/game_panel.h"

#include <string>

#include "core/picture_groups.h"
#include "core/text_layer.h"

namespace mx {

namespace {

constexpr int kStorageCells = 42;
constexpr int kPointsWidth = 7;
constexpr int kPointsShown = 10000000;

void PutLine(const World& g, FrameOut& out, int y, TextKey label, int number) {
  PutText(out, 650, y, kSmallDarkGreen, 0, TextWith(g.Lang, label, number));
}

}  // namespace

BoardCounts CountBoard(const World& g) {
  const ObjectTable& o = g.Objects;
  BoardCounts c{0, 0};
  for (int s = 1; s <= kSlotCount; ++s) {
    if (o.InUse[s] <= 0 || o.BitmapGroup[s] != kBoardPieces) continue;
    if (o.BitmapIndex[s] == kCellPicture) ++c.cells;
    if (o.BitmapIndex[s] == kStonePicture) ++c.stones;
  }
  // The loop counted every stone object, so the carried stack and the full storage rows come off
  // again, three each; the first entry speaks for all three. With 11 stones, a carried stack and
  // one full row, 5 are on the board.
  if (g.Carried[1] > 0) c.stones -= 3;
  for (int r = 1; r <= kStorageRows; ++r) {
    if (g.Storage[r][1] > 0) c.stones -= 3;
  }
  return c;
}

void DrawStatistics(World& g, FrameOut& out, const BoardCounts& counts) {
  PutText(out, 680, 200, kSmallWhite, 0, Text(g.Lang, kStatsTitle));
  PutLine(g, out, 240, kStatFields, counts.cells - kStorageCells);
  PutLine(g, out, 250, kStatStones, counts.stones);
  PutLine(g, out, 260, kStatPlaced, g.StonesPlaced);
  // Placed stones that are no longer on the board have exploded.
  PutLine(g, out, 270, kStatExploded, g.StonesPlaced - counts.stones);
  PutLine(g, out, 280, kStatKills, g.Kills);
}

void DrawSecuredPlace(World& g, FrameOut& out) {
  for (int place = 1; place <= kPlaces; ++place) {
    // Going up from place 1, the first hit is the best place; equal points do not beat an entry.
    if (g.Scores.WinnerPoints[g.GameType][place] < g.Points) {
      const int kind = place == 1 ? kSmallWhite : kSmallGreen;
      PutText(out, 675, 380, kind, 0, TextWith(g.Lang, kSecuredPlace, place));
      PutText(out, 675, 390, kind, 0, Text(g.Lang, kSecured));
      return;
    }
  }
}

void DrawPoints(World& g, FrameOut& out) {
  PutText(out, 680, 310, kSmallDarkGreen, 0, Text(g.Lang, kPointsTitle));
  // Eight digits would not fit the width, so the title then stands alone.
  if (g.Points >= kPointsShown) return;
  std::string number = std::to_string(g.Points);
  // 1234 gets three spaces in front.
  if (number.size() < kPointsWidth) number.insert(0, kPointsWidth - number.size(), ' ');
  PutText(out, 700, 320, kSmallDarkGreen, 0, number);
}

}  // namespace mx
