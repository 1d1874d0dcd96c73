#include "rules/game_panel.h"

#include <string>

#include "core/picture_groups.h"
#include "core/text_layer.h"

namespace mx {

namespace {

constexpr int kStorageCells = 42;
constexpr int kPointsWidth = 7;
constexpr int kPointsShown = 10000000;

void PutLine(FrameOut& out, int y, const char* label, int number) {
  PutText(out, 650, y, kSmallDarkGreen, 0, label + std::to_string(number));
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
  if (g.Carried[1] > 0) c.stones -= 3;
  for (int r = 1; r <= kStorageRows; ++r) {
    if (g.Storage[r][1] > 0) c.stones -= 3;
  }
  return c;
}

void DrawStatistics(World& g, FrameOut& out, const BoardCounts& counts) {
  PutText(out, 680, 200, kSmallWhite, 0, "SPIEL");
  PutLine(out, 240, "FELDER :", counts.cells - kStorageCells);
  PutLine(out, 250, "STEINE :", counts.stones);
  PutLine(out, 260, "EINGEL.:", g.StonesPlaced);
  PutLine(out, 270, "EXPLOD.:", g.StonesPlaced - counts.stones);
  PutLine(out, 280, "KILLS  :", g.Kills);
}

void DrawSecuredPlace(World& g, FrameOut& out) {
  for (int place = 1; place <= kPlaces; ++place) {
    if (g.Scores.WinnerPoints[g.GameType][place] < g.Points) {
      const int kind = place == 1 ? kSmallWhite : kSmallGreen;
      PutText(out, 675, 380, kind, 0, "PLATZ " + std::to_string(place));
      PutText(out, 675, 390, kind, 0, "SICHER");
      return;
    }
  }
}

void DrawPoints(World& g, FrameOut& out) {
  PutText(out, 680, 310, kSmallDarkGreen, 0, "PUNKTE");
  if (g.Points >= kPointsShown) return;
  std::string number = std::to_string(g.Points);
  if (number.size() < kPointsWidth) number.insert(0, kPointsWidth - number.size(), ' ');
  PutText(out, 700, 320, kSmallDarkGreen, 0, number);
}

}  // namespace mx
