/*
 * Draws the texts around the board and handles clicks on the game-type menu. It works in two
 * halves: DrawLabelsAndMenu comes first and reports through Effects when a click changed GameType,
 * and DrawWinnersAndTitle then shows the winners of the type now selected. Menu drawing, hover
 * test and MenuLinePoint share one table, so a line moved there moves for all three.
 */
#include "screens/side_panel.h"

#include "core/text_layer.h"
#include "rules/board_layouts.h"
#include "screens/exit_confirm.h"

namespace mx {

namespace {

// Where each game type's line of the menu stands; its text is the game type's name.
struct MenuItem {
  int x, y;
  int left, right, top, bottom;  // hover band, all bounds excluded
};

// Indexed by game type, so entry 0 is an unused filler. Neighbouring bands share an excluded
// bound: y = 85 hits neither type 1 nor type 2.
constexpr MenuItem kMenu[kGameTypes + 1] = {
    {},
    {646, 75, 620, 780, 75, 85},
    {646, 85, 620, 780, 85, 95},
    {646, 95, 620, 780, 95, 105},
    {646, 105, 620, 780, 105, 115},
    {646, 115, 620, 780, 115, 125},
    {676, 125, 650, 750, 125, 135},
    {676, 135, 650, 750, 135, 145},
    {676, 145, 650, 750, 145, 155},
};

constexpr int kHoverBrightness = 64;
constexpr int32_t kPointsLimit = 10000000;

void DrawButtonLabels(const World& g, FrameOut& out) {
  const ObjectTable& o = g.Objects;
  for (const ButtonSpec& b : ConsoleButtons()) {
    const bool confirm_button = b.slot == kJaButton || b.slot == kNeinButton;
    // JA and NEIN are labelled only while their objects are in use.
    if (confirm_button && o.InUse[b.slot] <= 0) continue;
    // Another language's label keeps the German label's centre.
    const std::string_view label = Text(g.Lang, b.label);
    // Four pixels per character of difference: a label two characters shorter than the German one
    // moves right by 8. The casts keep the result signed when it is longer.
    const int shift = 4 * (static_cast<int>(Text(Language::kGerman, b.label).size()) -
                           static_cast<int>(label.size()));
    const int x = o.PosX[b.slot] + b.label_dx + shift;
    const int y = o.PosY[b.slot] + b.label_dy;
    PutText(out, x, y, kSmallGreen, 0, label);
    if (b.setting == ButtonSetting::kNone) continue;
    const int32_t value = b.setting == ButtonSetting::kVolume ? g.Volume : g.Brightness;
    PutText(out, x, y + 10, kSmallGreen, 0, std::to_string(value));
  }
}

void DrawMenu(const World& g, FrameOut& out) {
  PutText(out, 660, 60, kSmallWhite, 0, Text(g.Lang, kMenuTitle));
  for (int t = 1; t <= kGameTypes; ++t) {
    PutText(out, kMenu[t].x, kMenu[t].y, t == g.GameType ? kSmallWhite : kSmallDarkGreen, 0,
            GameTypeName(t, g.Lang));
  }
}

bool Hovered(const World& g, const MenuItem& item) {
  return item.left < g.MouseX && g.MouseX < item.right && item.top < g.MouseY &&
         g.MouseY < item.bottom;
}

// Only while no game runs or after it ended; a click selects, a hover highlights.
void TakeMenuChoice(World& g, FrameOut& out) {
  if (g.GameRunning && !g.GameOver) return;
  for (int t = 1; t <= kGameTypes; ++t) {
    if (!Hovered(g, kMenu[t])) continue;
    if (g.Clicked) {
      // The menu was drawn already, so the new type is shown as selected from the next frame.
      g.GameType = t;
    } else {
      PutText(out, kMenu[t].x, kMenu[t].y, kSmallGreen, kHoverBrightness, GameTypeName(t, g.Lang));
    }
  }
}

void DrawWinners(const World& g, FrameOut& out) {
  PutText(out, 665, 446, kSmallWhite, 0, Text(g.Lang, kWinnersTitle));
  for (int p = 1; p <= kPlaces; ++p) {
    PutText(out, 646, 465 + 10 * p, p == 1 ? kSmallGreen : kSmallDarkGreen, 0,
            std::to_string(p) + ".");
  }
  for (int p = 1; p <= kPlaces; ++p) {
    const int kind = p == 1 ? kSmallGreen : kSmallDarkGreen;
    PutText(out, 660, 465 + 10 * p, kind, 0, g.Scores.WinnerName[g.GameType][p]);
    const int32_t points = g.Scores.WinnerPoints[g.GameType][p];
    // The name above is drawn even when the points are too large to show.
    if (points < kPointsLimit) PutText(out, 700, 465 + 10 * p, kind, 0, WinnerPointsText(points));
  }
}

void DrawExitQuestion(const World& g, FrameOut& out) {
  // ConfirmOpen alone is not enough: the text also waits for the picture slot's Tag to be 1.
  if (!g.ConfirmOpen || g.Objects.Tag[kConfirmPictureSlot] != 1) return;
  PutText(out, 240, 230, kMediumGreen, 0, Text(g.Lang, kExitQuestion1));
  PutText(out, 240, 250, kMediumGreen, 0, Text(g.Lang, kExitQuestion2));
  PutText(out, 240, 270, kMediumGreen, 0, Text(g.Lang, kExitQuestion3));
}

void DrawTitle(const World& g, FrameOut& out) {
  PutText(out, 636, 555, kMediumGreen, 0, Text(g.Lang, kTitleName));
  PutText(out, 672, 575, kSmallDarkGreen, 0, Text(g.Lang, kTitleYear));
  PutText(out, 635, 585, kSmallDarkGreen, 0, Text(g.Lang, kTitleTeam));
}

}  // namespace

// Type 1 gives (700, 80). The type must be 1 to 8, as it indexes the table unchecked.
ScreenPoint MenuLinePoint(int game_type) {
  const MenuItem& item = kMenu[game_type];
  return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

std::string WinnerPointsText(int32_t points) {
  if (points >= kPointsLimit) return "";
  std::string digits = std::to_string(points);
  int blanks = 0;
  // For 250 the bounds 1000 to 10000000 count, five in all, giving four blanks and three digits.
  // After the early return the last bound counts for certain, so blanks - 1 is never negative.
  for (int32_t bound = 10; bound <= kPointsLimit; bound *= 10) {
    if (points < bound) ++blanks;
  }
  // Below 10 (negatives too) six blanks, one fewer for every further digit.
  return std::string(blanks - 1, ' ') + digits;
}

Effects DrawLabelsAndMenu(World& g, FrameOut& out) {
  const int game_type = g.GameType;
  DrawButtonLabels(g, out);
  DrawMenu(g, out);
  TakeMenuChoice(g, out);
  Effects effects;
  // Choosing the type already selected asks for no new board.
  effects.rebuild_board = g.GameType != game_type;
  return effects;
}

void DrawWinnersAndTitle(const World& g, FrameOut& out) {
  DrawWinners(g, out);
  DrawExitQuestion(g, out);
  DrawTitle(g, out);
}

}  // namespace mx
