#include "screens/side_panel.h"

#include "display/text_layer.h"
#include "screens/exit_confirm.h"

namespace mx {

namespace {

enum Labels { kPlain, kVolume, kBrightness };

struct ButtonLabel {
  int slot;
  Labels what;
  const char* text;
  int dx, dy;
};

constexpr ButtonLabel kButtonLabels[] = {
    {5, kPlain, "EXIT", -22, -4},      {6, kPlain, "ENDE", -24, -4},
    {7, kPlain, "SPIEL", -26, -4},     {8, kPlain, "HILFE", -28, -4},
    {9, kPlain, "INFO", -24, -4},      {10, kPlain, "SOUND", -28, -9},
    {10, kVolume, "", -28, 1},         {11, kPlain, "LICHT", -28, -9},
    {11, kBrightness, "", -28, 1},     {12, kPlain, "START", -26, -4},
    {13, kPlain, "NEU", -20, -4},      {14, kPlain, "ENTER", -28, -4},
    {kYesSlot, kPlain, "JA", -17, -4}, {kNoSlot, kPlain, "NEIN", -22, -4},
};

struct MenuItem {
  const char* text;
  int x, y;
  int left, right, top, bottom;  // hover band, all bounds excluded
};

constexpr MenuItem kMenu[kGameTypes + 1] = {
    {},
    {"-HEXSCHNITT", 646, 75, 620, 780, 75, 85},
    {"-GESTREIFT", 646, 85, 620, 780, 85, 95},
    {"-2 BALKEN", 646, 95, 620, 780, 95, 105},
    {"-L\xD6"
     "CHRIG",
     646, 105, 620, 780, 105, 115},
    {"-FLECKIG", 646, 115, 620, 780, 115, 125},
    {"-SCHIEF", 676, 125, 650, 750, 125, 135},
    {"-TOR2", 676, 135, 650, 750, 135, 145},
    {"-1-2-1", 676, 145, 650, 750, 145, 155},
};

constexpr int kHoverBrightness = 64;
constexpr int32_t kPointsLimit = 10000000;

void DrawButtonLabels(const World& g, FrameOut& out) {
  const ObjectTable& o = g.Objects;
  for (const ButtonLabel& label : kButtonLabels) {
    const bool confirm_button = label.slot == kYesSlot || label.slot == kNoSlot;
    if (confirm_button && o.InUse[label.slot] <= 0) continue;
    std::string text = label.text;
    if (label.what == kVolume) text = std::to_string(g.Volume);
    if (label.what == kBrightness) text = std::to_string(g.Brightness);
    PutText(out, o.PosX[label.slot] + label.dx, o.PosY[label.slot] + label.dy, 1, 0, text);
  }
}

void DrawMenu(const World& g, FrameOut& out) {
  PutText(out, 660, 60, 7, 0, "SPIEL-ARTEN");
  for (int t = 1; t <= kGameTypes; ++t) {
    PutText(out, kMenu[t].x, kMenu[t].y, t == g.GameType ? 7 : 6, 0, kMenu[t].text);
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
      g.GameType = t;
    } else {
      PutText(out, kMenu[t].x, kMenu[t].y, 1, kHoverBrightness, kMenu[t].text);
    }
  }
}

void DrawWinners(const World& g, FrameOut& out) {
  PutText(out, 665, 446, 7, 0, "  SIEGER");
  for (int p = 1; p <= kPlaces; ++p) {
    PutText(out, 646, 465 + 10 * p, p == 1 ? 1 : 6, 0, std::to_string(p) + ".");
  }
  for (int p = 1; p <= kPlaces; ++p) {
    const int kind = p == 1 ? 1 : 6;
    PutText(out, 660, 465 + 10 * p, kind, 0, g.Scores.WinnerName[g.GameType][p]);
    const int32_t points = g.Scores.WinnerPoints[g.GameType][p];
    if (points < kPointsLimit) PutText(out, 700, 465 + 10 * p, kind, 0, WinnerPointsText(points));
  }
}

void DrawExitQuestion(const World& g, FrameOut& out) {
  if (!g.ConfirmOpen || g.Objects.Tag[kConfirmPictureSlot] != 1) return;
  PutText(out, 240, 230, 2, 0, "WOLLEN SIE WIRKLICH");
  PutText(out, 240, 250, 2, 0, "DAS SPIEL VERLASSEN");
  PutText(out, 240, 270, 2, 0, "         ?         ");
}

void DrawTitle(FrameOut& out) {
  PutText(out, 636, 555, 2, 0, "MIRALUX3");
  PutText(out, 672, 575, 6, 0, "- 2026 -");
  PutText(out, 635, 585, 6, 0, "DAS MIRALUX3-TEAM");
}

}  // namespace

std::string WinnerPointsText(int32_t points) {
  if (points >= kPointsLimit) return "";
  std::string digits = std::to_string(points);
  int blanks = 0;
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
  effects.rebuild_board = g.GameType != game_type;
  return effects;
}

void DrawWinnersAndTitle(const World& g, FrameOut& out) {
  DrawWinners(g, out);
  DrawExitQuestion(g, out);
  DrawTitle(out);
}

}  // namespace mx
