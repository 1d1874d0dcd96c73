/*
 * Places a finished game's result in the winners table and lets the winner spell a name for it.
 * The frame routine inserts the result first, then draws the texts and the letter grid; clicks in
 * the grid and typed keys extend the same EntryName. EntryPlaceFixed marks that the row exists,
 * and ConfirmEntry relies on it before writing points and name there. The score file is not
 * written here: the returned Effects ask the caller to do that.
 */
#include "screens/highscore_entry.h"

#include <string>

#include "core/floor.h"
#include "core/screen_states.h"
#include "core/text_layer.h"
#include "platform/input_event.h"
#include "screens/exit_confirm.h"
#include "screens/score_file.h"
#include "screens/score_merge.h"

namespace mx {

namespace {

constexpr int kLetters = 26;
constexpr int kHoverBrightness = 128;
constexpr int kGridTop = 360, kGridBottom = 380;

int LetterX(int k) {
  return 80 + 20 * k;
}

// The flag is set only for a real place, so ConfirmEntry cannot write to place 0. It also stops a
// second insertion, which would push the lower winners down again.
void InsertResult(World& g) {
  const int place = InsertWinner(g.Scores, g.GameType, UnnamedWinner(), g.Points);
  if (place > 0) g.EntryPlaceFixed = true;
  g.EntryPlace = place;
}

void DrawCongratulation(World& g, FrameOut& out) {
  const Language lang = g.Lang;
  const std::string points = TextWith(lang, kEntryPoints, g.Points);
  PutText(out, 80, 60, kMediumGreen, 0, TextWith(lang, kEntryTitle, g.EntryPlace));
  if (g.EntryPlace == 1) {
    PutText(out, 80, 120, kLargeChrome, 0, Text(lang, kEntryFirstPlace));
    PutText(out, 80, 180, kLargeChrome, 0, points);
  }
  if (g.EntryPlace >= 2 && g.EntryPlace <= kPlaces) {
    PutText(out, 80, 100, kMediumGreen, 0, Text(lang, kEntryCongratulation));
    PutText(out, 80, 120, kMediumGreen, 0, TextWith(lang, kEntryYourPlace, g.EntryPlace));
    PutText(out, 80, 160, kMediumGreen, 0, points);
  }
  PutText(out, 80, 240, kMediumGreen, 0, Text(lang, kEntryClickLetters));
  PutText(out, 80, 260, kMediumGreen, 0, Text(lang, kEntryNeu));
  PutText(out, 80, 280, kMediumGreen, 0, Text(lang, kEntryEnter));
  PutText(out, 80, 320, kMediumGreen, kHoverBrightness, Text(lang, kEntryNameLine));
  PutText(out, 80, 320, kMediumGreen, 0, std::string(Text(lang, kEntryName)) + g.EntryName);
}

// All bounds strict: the pixel column between two letters belongs to neither.
bool LetterHovered(const World& g, int x) {
  // For 'A' (x = 80) this accepts MouseX 96 to 114; at 115 the shifted value is 100, which neither
  // 'A' nor 'B' takes.
  const int shifted = g.MouseX - 15;
  return x < shifted && shifted < x + 20 && kGridTop < g.MouseY && g.MouseY < kGridBottom;
}

// A letter chosen, by a click or by its key.
void AddLetter(World& g, char letter) {
  if (g.EntryNameLength() < kMaxEntryName) g.EntryName += letter;
}

void LetterGrid(World& g, FrameOut& out) {
  for (int k = 0; k < kLetters; ++k) {
    const int x = LetterX(k);
    const char letter = static_cast<char>('A' + k);
    const bool hovered = LetterHovered(g, x);
    if (hovered && g.Clicked) AddLetter(g, letter);
    PutText(out, x, 360, kMediumGreen, hovered ? kHoverBrightness : 0, std::string(1, letter));
  }
}

}  // namespace

// The letter must be 'A' to 'Z', as nothing checks it; 'A' gives (105, 370).
ScreenPoint LetterPoint(char letter) {
  // Hovered while x < MouseX - 15 < x + 20.
  return {LetterX(letter - 'A') + 15 + 10, (kGridTop + kGridBottom) / 2};
}

void HighscoreEntryScreen(World& g, FrameOut& out) {
  AddBoardCornerLights(g, out);
  if (!g.EntryPlaceFixed) InsertResult(g);
  DrawCongratulation(g, out);
  // Comes after the name line is drawn, so a clicked letter shows from the next frame.
  LetterGrid(g, out);
  PutText(out, 130, 450, kLargeChrome, 0, Text(g.Lang, kGameOver));
}

Effects TypeOnEntryScreen(World& g, char key) {
  if (g.ScreenState != kEntryScreen) return {};
  if (key == kEnterKey) return ConfirmEntry(g);
  // Drops the whole name, not just its last letter.
  if (key == kBackspaceKey) ClearEntryName(g);
  if (IsGridLetter(key)) AddLetter(g, key);
  return {};
}

bool IsGridLetter(char key) {
  return key >= 'A' && key < 'A' + kLetters;
}

void ClearEntryName(World& g) {
  g.EntryName = "";
}

Effects ConfirmEntry(World& g) {
  // ENTER held as the game ends reaches here before the entry screen has placed the result;
  // storing it then would lose it, so wait for the next frame, when it has its place.
  if (!g.EntryPlaceFixed) return {};
  // The row already exists, so a second ENTER rewrites it with the same values instead of adding
  // another.
  g.Scores.WinnerPoints[g.GameType][g.EntryPlace] = g.Points;
  if (g.EntryName.empty()) g.EntryName = UnnamedWinner();
  g.Scores.WinnerName[g.GameType][g.EntryPlace] = g.EntryName;
  Effects effects;
  effects.save_scores = true;
  effects.rebuild_board = true;
  return effects;
}

}  // namespace mx
