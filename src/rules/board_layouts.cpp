#include "rules/board_layouts.h"

#include <array>

#include "core/world.h"

namespace mx {

namespace {

constexpr int kFieldSpacing = 42;
constexpr int kRowSpacing = 12;

using Rows = std::vector<LayoutRow>;

// The shape of one row whose y and colour come from elsewhere.
struct RowPattern {
  int first_x;
  int fields;
};

// Rows from bottom_y upward in steps of 12, bottom row first; the bottom row and every second one
// above it take `first`, the rows between take `second`.
struct AlternatingBlock {
  int bottom_y;
  int rows;
  RowPattern first;
  RowPattern second;
  int colour;
};

// A group of rows placed once for each y of a list, in list order; dy shifts a row against that y.
struct RowAtY {
  int dy;
  int first_x;
  int fields;
  int colour;
};

struct RepeatedRows {
  std::vector<int> ys;
  std::vector<RowAtY> rows;
};

struct Hole {
  int x, y;
};

struct Layout {
  Rows rows;
  std::vector<Hole> holes;
};

void AppendRows(Rows& out, const Rows& rows) {
  out.insert(out.end(), rows.begin(), rows.end());
}

void AppendBlock(Rows& out, const AlternatingBlock& b) {
  for (int k = 0; k < b.rows; ++k) {
    const RowPattern& p = (k % 2 == 0) ? b.first : b.second;
    out.push_back({b.bottom_y - kRowSpacing * k, p.first_x, p.fields, b.colour});
  }
}

void AppendRepeated(Rows& out, const RepeatedRows& group) {
  for (int y : group.ys) {
    for (const RowAtY& r : group.rows) out.push_back({y + r.dy, r.first_x, r.fields, r.colour});
  }
}

// -HEXSCHNITT: two hexagons joined by a narrow waist, all colour 1.
Layout HexCut() {
  Layout layout;
  // clang-format off
  layout.rows = {
      // lower hexagon, from its point up
      {498, 346, 1, 1}, {486, 325, 2, 1}, {474, 304, 3, 1}, {462, 283, 4, 1}, {450, 262, 5, 1},
      {438, 241, 6, 1}, {426, 220, 7, 1},
      {414, 241, 6, 1}, {402, 220, 7, 1}, {390, 241, 6, 1}, {378, 220, 7, 1},
      // waist
      {366, 325, 2, 1}, {354, 304, 3, 1}, {342, 325, 2, 1},
      // upper hexagon, up to its point
      {330, 220, 7, 1}, {318, 241, 6, 1}, {306, 220, 7, 1}, {294, 241, 6, 1},
      {282, 220, 7, 1}, {270, 241, 6, 1}, {258, 262, 5, 1}, {246, 283, 4, 1}, {234, 304, 3, 1},
      {222, 325, 2, 1}, {210, 346, 1, 1}};
  // clang-format on
  return layout;
}

// -GESTREIFT: bands of colour; rows y 402 and 306 are left out.
Layout Striped() {
  Layout layout;
  // clang-format off
  layout.rows = {
      {486, 241, 6, 4}, {462, 199, 8, 4}, {438, 157, 10, 4},
      {414, 157, 10, 2},
      {390, 157, 10, 3}, {378, 178, 9, 3},
      {366, 157, 10, 4}, {354, 178, 9, 4}, {342, 157, 10, 4},
      {330, 178, 9, 3}, {318, 157, 10, 3},
      {294, 157, 10, 2},
      {270, 157, 10, 4}, {246, 199, 8, 4}, {222, 241, 6, 4}};
  // clang-format on
  return layout;
}

// -2 BALKEN: for each y four rows, left bar and right bar, in two colour pairs.
Layout TwoBars() {
  const std::array<RepeatedRows, 2> groups = {{
      {{498, 474, 450, 426}, {{0, 157, 6, 4}, {-12, 136, 7, 5}, {0, 409, 4, 5}, {-12, 430, 4, 4}}},
      {{378, 354, 330, 306}, {{0, 157, 6, 3}, {-12, 136, 7, 6}, {0, 409, 4, 6}, {-12, 430, 4, 3}}},
  }};
  Layout layout;
  for (const RepeatedRows& g : groups) AppendRepeated(layout.rows, g);
  return layout;
}

// The holed board: a full block of colour 5 with fifteen holes in its middle.
Layout Holed() {
  Layout layout;
  AppendBlock(layout.rows, {498, 20, {157, 10}, {136, 11}, 5});
  // clang-format off
  layout.holes = {
      {199, 426}, {367, 426}, {535, 426},
      {178, 414}, {346, 414}, {514, 414},
      {241, 402}, {409, 402},
      {220, 390}, {388, 390}, {556, 390},
      {283, 378}, {451, 378},
      {262, 366}, {430, 366}};
  // clang-format on
  return layout;
}

// -FLECKIG: nine blocks, column by column (left, right, middle), each from the bottom band up.
Layout Spotted() {
  const std::array<AlternatingBlock, 9> blocks = {{
      {498, 6, {157, 2}, {178, 2}, 1},
      {402, 6, {157, 2}, {178, 2}, 2},
      {306, 6, {157, 2}, {178, 2}, 3},
      {498, 6, {493, 2}, {472, 2}, 1},
      {402, 6, {493, 2}, {472, 2}, 2},
      {306, 6, {493, 2}, {472, 2}, 3},
      {498, 6, {283, 4}, {304, 3}, 4},
      {402, 6, {283, 4}, {304, 3}, 5},
      {306, 6, {283, 4}, {304, 3}, 6},
  }};
  Layout layout;
  for (const AlternatingBlock& b : blocks) AppendBlock(layout.rows, b);
  return layout;
}

// -SCHIEF: two slanted strips, the lower-left one first.
Layout Slanted() {
  Layout layout;
  // clang-format off
  layout.rows = {
      // lower-left strip
      {498, 169, 1, 6}, {486, 190, 1, 6}, {474, 169, 2, 6}, {462, 190, 2, 6}, {450, 169, 3, 6},
      {438, 190, 3, 6}, {426, 211, 3, 6}, {414, 232, 2, 6}, {402, 253, 2, 6}, {390, 274, 1, 6},
      {378, 295, 1, 6},
      // upper-right strip
      {366, 400, 1, 6}, {354, 421, 1, 6}, {342, 400, 2, 6}, {330, 421, 2, 6}, {318, 400, 3, 6},
      {306, 421, 3, 6}, {294, 442, 3, 6}, {282, 463, 2, 6}, {270, 484, 2, 6}, {258, 505, 1, 6},
      {246, 526, 1, 6}};
  // clang-format on
  return layout;
}

// -TOR2: the triangle on top comes first, so its fields precede the lintel below them.
Layout Gate() {
  // clang-format off
  const Rows triangle = {{270, 283, 4, 2}, {258, 304, 3, 2}, {246, 325, 2, 2}, {234, 346, 1, 2}};
  const RepeatedRows pillars = {{474, 450, 426, 402, 378, 354, 330},
                                {{0, 136, 4, 1}, {0, 430, 4, 3}}};
  const Rows lintel = {
      {342, 115, 6, 1}, {342, 367, 6, 3},
      {318, 115, 6, 1}, {318, 367, 6, 3},
      {306, 136, 5, 1}, {306, 346, 6, 3},
      {294, 115, 6, 1}, {294, 367, 6, 3},
      {282, 136, 5, 1}, {282, 346, 6, 3}};
  // clang-format on
  Layout layout;
  layout.rows = triangle;
  AppendRepeated(layout.rows, pillars);
  AppendRows(layout.rows, lintel);
  return layout;
}

// -1-2-1: three towers, left, middle, right.
Layout OneTwoOne() {
  const std::array<AlternatingBlock, 3> blocks = {{
      {498, 10, {157, 2}, {136, 3}, 1},
      {498, 18, {325, 2}, {304, 3}, 4},
      {498, 10, {493, 2}, {472, 3}, 6},
  }};
  Layout layout;
  for (const AlternatingBlock& b : blocks) AppendBlock(layout.rows, b);
  return layout;
}

const Layout& LayoutOf(int game_type) {
  static const std::array<Layout, kGameTypes + 1> layouts = {
      Layout{}, HexCut(), Striped(), TwoBars(), Holed(), Spotted(), Slanted(), Gate(), OneTwoOne(),
  };
  // The table holds kGameTypes + 1 entries, so every game type from 1 to 8 is inside it.
  // cppcheck-suppress containerOutOfBounds
  return layouts[game_type];
}

bool IsHole(const Layout& layout, int x, int y) {
  for (const Hole& h : layout.holes) {
    if (h.x == x && h.y == y) return true;
  }
  return false;
}

}  // namespace

std::vector<FieldPos> LayoutFields(int game_type) {
  std::vector<FieldPos> fields;
  if (game_type < 1 || game_type > kGameTypes) return fields;
  const Layout& layout = LayoutOf(game_type);
  for (const LayoutRow& row : layout.rows) {
    for (int k = 0; k < row.fields; ++k) {
      int x = row.first_x + kFieldSpacing * k;
      if (!IsHole(layout, x, row.y)) fields.push_back({x, row.y, row.colour});
    }
  }
  return fields;
}

std::string_view GameTypeName(int game_type, Language language) {
  static constexpr std::array<std::string_view, kGameTypes + 1> german = {
      "",
      "-HEXSCHNITT",
      "-GESTREIFT",
      "-2 BALKEN",
      "-L\xD6"
      "CHRIG",
      "-FLECKIG",
      "-SCHIEF",
      "-TOR2",
      "-1-2-1",
  };
  // Each fits the hover band of its German name.
  static constexpr std::array<std::string_view, kGameTypes + 1> english = {
      "", "-HEX CUT", "-STRIPED", "-2 BARS", "-HOLES", "-PATCHY", "-TILTED", "-GATE2", "-1-2-1",
  };
  if (game_type < 1 || game_type > kGameTypes) return {};
  // cppcheck-suppress containerOutOfBounds
  return language == Language::kEnglish ? english[game_type] : german[game_type];
}

}  // namespace mx
