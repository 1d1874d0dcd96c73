/*
 * Composes a sample game screen from the generated pictures, imitating 16-bit drawing with a
 * colour key. The pictures are all converted first, then layers go into one shared screen buffer
 * from back to front: floor, stones and fields, frame, buttons, texts. Drawing ends up in
 * Mock::Copy, which overwrites what lies below, so the order of the calls is the stacking order.
 * The finished buffer is widened back to 24-bit colour, which lets the result show the loss from
 * 16 bits.
 */
#include "assetgen/mock_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/glyph_cells.h"
#include "assetgen/noise.h"
#include "assetgen/pictures.h"

namespace mx::assetgen {

namespace {

// A picture as the game holds it: 16-bit pixels and the colour that copies leave out.
struct Picture565 {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;
  // Compared after conversion to 16 bits, so colours that differ only in the dropped low bits
  // count as the key too.
  uint16_t key = 0;
};

uint16_t To565(Rgb c) {
  // Keeps 5, 6 and 5 bits. With a key of 0, even (7, 3, 7) becomes transparent, not just pure
  // black.
  return uint16_t(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

Rgb From565(uint16_t p) {
  const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  // Repeating the top bits in the low ones stretches the range fully: 31 becomes 255 and 0 stays
  // 0, where a plain shift would stop at 248.
  return {uint8_t(r << 3 | r >> 2), uint8_t(g << 2 | g >> 4), uint8_t(b << 3 | b >> 2)};
}

// Draws the picture anew on each call, so it is meant to run once per picture.
Picture565 Load(int index) {
  const PictureFile& file = PictureFiles()[index];
  const Canvas c = file.draw();
  const uint16_t key = file.key == KeyColour::Magenta ? To565(kMagenta) : uint16_t{0};
  Picture565 p{c.width(), c.height(), {}, key};
  for (const Rgb& px : c.pixels()) p.pixels.push_back(To565(px));
  return p;
}

struct Mock {
  std::vector<Picture565> pics;
  Picture565 screen{800, 600, std::vector<uint16_t>(800 * 600, 0), 0};

  // The game's fast copy: nothing unless the destination lies wholly on the screen.
  void Copy(int x, int y, const Picture565& src, int sl, int st, int sr, int sb) {
    // There is no clipping: a picture 27 wide at x = 790 would end at 817 and is dropped whole.
    // The source rectangle is not checked and must lie inside the picture; its right and bottom
    // are exclusive.
    if (x < 0 || y < 0 || x + sr - sl > 800 || y + sb - st > 600) return;
    for (int j = st; j < sb; ++j)
      for (int i = sl; i < sr; ++i) {
        const uint16_t p = src.pixels[size_t(j) * src.width + i];
        if (p != src.key) screen.pixels[size_t(y + j - st) * 800 + x + i - sl] = p;
      }
  }
  void Object(int index, int cx, int cy, int sl, int st, int sr, int sb) {
    // Centres the piece with whole-number halves: a width of 27 covers cx - 13 to cx + 13, a width
    // of 28 covers cx - 14 to cx + 13.
    Copy(cx - (sr - sl) / 2, cy - (sb - st) / 2, pics[index], sl, st, sr, sb);
  }
};

// These values index Mock::pics, which is filled in the order of PictureFiles(), so both lists
// must keep the same order.
enum Pic {
  kSmallGreen,
  kSmallDark,
  kSmallPlain,
  kMedium,
  kLarge,
  kMediumAlt,
  kFloor,
  kFrame,
  kButtons,
  kFields,
  kShadows,
  kStones,
  kExplosions
};

// Searches the cell table backwards from character to glyph number; 0 means the character cannot
// be written. The three skipped large cells hold s, u and w, which therefore count as missing even
// though they are drawn.
int GlyphOf(bool large, unsigned char ch) {
  if (large) {
    const LargeCells& cells = LargeFontCells();
    for (int g = 1; g <= kLargeGlyphCount; ++g)
      if (cells[g] == ch && g != 74 && g != 76 && g != 78) return g;
    return 0;
  }
  const SmallCells& cells = SmallFontCells();
  for (int g = 1; g <= kSmallGlyphCount; ++g)
    if (cells[g] == ch) return g;
  return 0;
}

void Text(Mock& m, int x, int y, int kind, std::string_view text) {
  const bool large = kind == 2 || kind == 3 || kind == 4;
  const int size = kind == 3 ? 30 : large ? 15 : 7;
  // Step from one character to the next; the large font leaves a gap of 10 pixels, the 15 pixel
  // fonts none.
  const int advance = kind == 3 ? 40 : large ? 15 : 8;
  const int pic = kind == 1   ? kSmallGreen
                  : kind == 6 ? kSmallDark
                  : kind == 7 ? kSmallPlain
                  : kind == 2 ? kMedium
                  : kind == 3 ? kLarge
                              : kMediumAlt;
  for (size_t k = 0; k < text.size(); ++k) {
    const int g = GlyphOf(large, static_cast<unsigned char>(text[k]));
    // The character is skipped but its place is kept, because positions come from k. Spaces in the
    // large fonts work this way.
    if (g == 0) continue;
    const int col = (g - 1) % 10, row = (g - 1) / 10;
    // The first character stands one step to the right of x, so callers pass an x that is smaller
    // by one advance.
    m.Copy(x + int(k + 1) * advance, y, m.pics[pic], col * size, row * size, col * size + size,
           row * size + size);
  }
}

struct Light {
  int x, y;
  float factor;
};

// Needs a kind in 1..13, since it picks the source row directly. Row 0 and column 0 of the floor
// picture are not used here.
void DrawFloor(Mock& m, int kind, const std::vector<Light>& lights) {
  for (int i = 1; i <= 30; ++i)
    for (int j = 1; j <= 28; ++j) {
      // Both the tile's upper left corner and the point where its light is measured. The tiles
      // reach past the opening, and the frame drawn later covers the excess.
      const int tx = 20 * i + 10, ty = 20 * j + 10;
      int sum = 0;
      for (const Light& l : lights) {
        const double d = std::hypot(double(l.x - tx), double(l.y - ty));
        // Brightness falls with distance, and each light is rounded before adding. A light of
        // factor 3 at distance 100 gives 15, which alone makes level 5 after the subtraction
        // below. The small addend prevents a division by zero.
        sum += int(std::nearbyint(512 / (d + 0.0001) * l.factor));
      }
      const int level = std::clamp(sum - 10, 1, 31);
      m.Copy(tx, ty, m.pics[kFloor], 20 * level, 20 * kind, 20 * level + 20, 20 * kind + 20);
    }
}

struct Field {
  int x, y, colour;
};

// A board of all six colours in blocks, as one of the game's layouts has it.
std::vector<Field> SpottedBoard() {
  std::vector<Field> fields;
  struct Column {
    // Start x and field count for even rows, then for odd rows, then one colour for each band from
    // the bottom up.
    int x1, n1, x2, n2, colour[3];
  };
  const Column columns[] = {
      {157, 2, 178, 2, {1, 2, 3}}, {493, 2, 472, 2, {1, 2, 3}}, {283, 4, 304, 3, {4, 5, 6}}};
  for (const Column& c : columns)
    for (int band = 0; band < 3; ++band) {
      // Bands start 96 apart but their six rows span only 60, so a gap remains between them.
      const int b = 498 - 96 * band;
      for (int r = 0; r < 6; ++r) {
        const int y = b - 12 * r;
        // Every other row is shifted by 21, half the spacing of 42, which gives the honeycomb. The
        // three columns make 135 fields in total.
        const bool first = r % 2 == 0;
        for (int k = 0; k < (first ? c.n1 : c.n2); ++k)
          fields.push_back({(first ? c.x1 : c.x2) + 42 * k, y, c.colour[band]});
      }
    }
  return fields;
}

bool HasFieldAbove(const std::vector<Field>& fields, const Field& f) {
  // The field above in the same column is two rows up, 24 pixels, because the row between is
  // shifted. The top two rows of each band have none.
  for (const Field& o : fields)
    if (o.x == f.x && o.y == f.y - 24) return true;
  return false;
}

void DrawBoard(Mock& m, const std::vector<Field>& fields, Rng& rng) {
  std::vector<int> stone(fields.size(), 0);
  // The height test comes first, so upper fields take no random number; changing it would alter
  // the stones that follow.
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].y > 380 && rng.Unit() < 0.6f) stone[i] = 1 + int(rng.Unit() * 6);
  // Shadows, stones and fields each get a full pass, so a shadow cannot fall on a neighbour's
  // stone. The second shadow picture is for fields holding a stone.
  for (size_t i = 0; i < fields.size(); ++i)
    m.Object(kShadows, fields[i].x + 10, fields[i].y + 10, 0, 27 * (stone[i] ? 1 : 0), 27,
             27 * (stone[i] ? 2 : 1));
  for (size_t i = 0; i < fields.size(); ++i)
    if (stone[i])
      m.Object(kStones, fields[i].x, fields[i].y, 0, 25 * (stone[i] - 1), 27, 25 * stone[i]);
  for (size_t i = 0; i < fields.size(); ++i) {
    // Fields with nothing above them use picture 8 instead of their own colour.
    int v = HasFieldAbove(fields, fields[i]) ? fields[i].colour : 8;
    if (i == 40 && v == 8) v = 7;
    m.Object(kFields, fields[i].x, fields[i].y, 0, 26 * (v - 1), 28, 26 * v);
  }
}

void DrawStorage(Mock& m, Rng& rng) {
  // 14 columns of 3, numbered from 1 to 42; element 0 is unused.
  std::vector<int> stones(43, 0);
  for (int r = 1; r <= 14; ++r)
    for (int s = 1; s <= 3; ++s)
      if (r <= 9) stones[(r - 1) * 3 + s] = 1 + int(rng.Unit() * 6);
  for (int r = 1; r <= 14; ++r)
    for (int s = 1; s <= 3; ++s)
      m.Object(kShadows, 130 + 30 * r, 90 + 26 * s, 0, stones[(r - 1) * 3 + s] ? 27 : 0, 27,
               stones[(r - 1) * 3 + s] ? 54 : 27);
  for (int r = 1; r <= 14; ++r)
    for (int s = 1; s <= 3; ++s)
      if (int c = stones[(r - 1) * 3 + s])
        m.Object(kStones, 120 + 30 * r, 80 + 26 * s, 0, 25 * (c - 1), 27, 25 * c);
  for (int r = 1; r <= 14; ++r)
    for (int s = 1; s <= 3; ++s) {
      // The third column uses field picture 7, which sets it apart from the others.
      const int v = r == 3 ? 7 : 1;
      m.Object(kFields, 120 + 30 * r, 80 + 26 * s, 0, 26 * (v - 1), 28, 26 * v);
    }
}

void DrawButtonsAndFrame(Mock& m, bool dialog) {
  // Four strips leave out the opening, where the frame picture also carries the exit dialog; that
  // part is copied only when asked for.
  m.Copy(0, 0, m.pics[kFrame], 0, 0, 800, 60);
  m.Copy(0, 540, m.pics[kFrame], 0, 540, 800, 600);
  m.Copy(0, 60, m.pics[kFrame], 0, 60, 100, 540);
  m.Copy(590, 60, m.pics[kFrame], 590, 60, 800, 540);
  if (dialog) m.Copy(240, 190, m.pics[kFrame], 240, 190, 560, 410);
  struct Button {
    int x, y, variant, state;
  };
  std::vector<Button> buttons = {{54, 52, 1, 1},  {54, 546, 2, 1}, {153, 27, 5, 2}, {253, 27, 5, 1},
                                 {350, 27, 5, 1}, {450, 27, 6, 1}, {552, 27, 6, 3}, {51, 200, 1, 3},
                                 {51, 299, 3, 1}, {52, 398, 2, 1}};
  if (dialog) {
    buttons.push_back({323, 348, 5, 2});
    buttons.push_back({481, 348, 5, 1});
  }
  for (const Button& b : buttons) {
    // Each variant takes three states of 48 rows: variant 5 in state 2 starts at 576 + 48 = 624.
    const int top = 48 * (b.state - 1) + 144 * (b.variant - 1);
    m.Object(kButtons, b.x, b.y, 0, top, 64, top + 48);
  }
}

// Must follow the buttons, which would cover the text. The x offset is half the text plus one
// advance: five letters need 20 + 8 = 28, so HILFE runs from 233 to 272 around the button's centre
// at 253.
void DrawButtonLabels(Mock& m, bool dialog) {
  Text(m, 54 - 22, 52 - 4, 1, "EXIT");
  Text(m, 54 - 24, 546 - 4, 1, "ENDE");
  Text(m, 153 - 26, 23, 1, "SPIEL");
  Text(m, 253 - 28, 23, 1, "HILFE");
  Text(m, 350 - 24, 23, 1, "INFO");
  Text(m, 450 - 28, 18, 1, "SOUND");
  Text(m, 450 - 28, 28, 1, "35000");
  Text(m, 552 - 28, 18, 1, "LICHT");
  Text(m, 552 - 28, 28, 1, "25000");
  Text(m, 51 - 26, 196, 1, "START");
  Text(m, 51 - 20, 295, 1, "NEU");
  Text(m, 52 - 28, 394, 1, "ENTER");
  if (dialog) {
    Text(m, 323 - 17, 344, 1, "JA");
    Text(m, 481 - 22, 344, 1, "NEIN");
  }
}

void DrawPanelTexts(Mock& m, bool game_over) {
  Text(m, 660, 60, 7, "SPIEL-ARTEN");
  // The fourth entry is split because C is a hex digit and would otherwise be read as part of the
  // escape before it.
  const char* items[] = {"-HEXSCHNITT",
                         "-GESTREIFT",
                         "-2 BALKEN",
                         "-L\xD6"
                         "CHRIG",
                         "-FLECKIG",
                         "-SCHIEF",
                         "-TOR2",
                         "-1-2-1"};
  // The first five lines start at 646 and the rest at 676; the fifth is shown as selected by its
  // brighter font.
  for (int i = 0; i < 8; ++i) Text(m, i < 5 ? 646 : 676, 75 + 10 * i, i == 4 ? 7 : 6, items[i]);
  Text(m, 680, 200, 7, "SPIEL");
  Text(m, 650, 240, 6, "FELDER :135");
  Text(m, 650, 250, 6, "STEINE :31");
  Text(m, 650, 260, 6, "EINGEL.:57");
  Text(m, 650, 270, 6, "EXPLOD.:26");
  Text(m, 650, 280, 6, "KILLS  :4");
  Text(m, 680, 310, 6, "PUNKTE");
  Text(m, 700, 320, 6, "   1234");
  Text(m, 650, 350, 6, game_over ? "SPIEL BEENDET" : "SPIEL L\xC4UFT");
  Text(m, 675, 380, 1, "PLATZ 3");
  Text(m, 675, 390, 1, "SICHER");
  Text(m, 665, 446, 7, "  SIEGER");
  // Entry 0 is a filler, so that the place number can serve as the index.
  const char* names[] = {"", "ANNA", "BERND", "CLARA", "D\xDCRR", "-"};
  const char* points[] = {"", "  12480", "   9310", "   4275", "    980", "      7"};
  for (int p = 1; p <= 5; ++p) {
    const int kind = p == 1 ? 1 : 6;
    Text(m, 646, 465 + 10 * p, kind, std::string(1, char('0' + p)) + ".");
    Text(m, 660, 465 + 10 * p, kind, names[p]);
    Text(m, 700, 465 + 10 * p, kind, points[p]);
  }
  Text(m, 636, 555, 2, "MIRALUX3");
  Text(m, 672, 575, 6, "2026");
  Text(m, 635, 585, 6, "EIN SPIEL VON UNS");
}

void DrawPlayTexts(Mock& m, bool dialog, bool game_over) {
  Text(m, 130, 80, 1, "STEINELAGER");
  // One number per storage column, 27 to 118, placed near the column's centre.
  for (int r = 1; r <= 14; ++r) Text(m, 120 + 30 * r - 14, 180, 1, std::to_string(20 + 7 * r));
  Text(m, 200, 200, 2, "300 AUFF\xDCLLBONUS");
  Text(m, 330, 420, 7, "2 X 5");
  if (dialog) {
    // 19 characters of 15 pixels run from 255 to 540, inside the dialog's 240 to 560.
    Text(m, 240, 230, 2, "WOLLEN SIE WIRKLICH");
    Text(m, 240, 250, 2, "DAS SPIEL VERLASSEN");
    Text(m, 240, 270, 2, "         ?         ");
  }
  // Left out while the dialog is open, since the two would overlap.
  if (game_over && !dialog) Text(m, 130, 260, 3, "GAME OVER");
}

}  // namespace

Canvas DrawMockScreen(const MockOptions& options) {
  Mock m;
  for (size_t i = 0; i < PictureFiles().size(); ++i) m.pics.push_back(Load(int(i)));
  // The fixed seed is shared by DrawStorage and DrawBoard, so swapping those calls would hand each
  // different numbers.
  Rng rng(77);
  std::vector<Light> lights = {{120, 120, 3}, {580, 120, 3}, {120, 480, 3}, {580, 480, 3},
                               {153, 27, 1},  {51, 200, 2},  {552, 27, 2}};
  DrawFloor(m, options.floor_kind, lights);
  DrawStorage(m, rng);
  DrawBoard(m, SpottedBoard(), rng);
  // Three carried stones under the pointer, and an explosion.
  for (int k = 0; k < 3; ++k) m.Object(kStones, 420, 200 + 26 * k, 0, 25 * k, 27, 25 * (k + 1));
  // Takes the piece in column 2, row 9 of a sheet of 75 pixel squares.
  m.Object(kExplosions, 325, 440, 75 * 2, 75 * 9, 75 * 3, 75 * 10);
  DrawButtonsAndFrame(m, options.dialog);
  DrawButtonLabels(m, options.dialog);
  DrawPanelTexts(m, options.game_over);
  DrawPlayTexts(m, options.dialog, options.game_over);
  Canvas out(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) out.at(x, y) = From565(m.screen.pixels[size_t(y) * 800 + x]);
  return out;
}

}  // namespace mx::assetgen
