// The eight board layouts as data: rows of fields, each a row y, a first x, a count and a colour,
// in the order they are placed (which fixes the slot numbers).
#pragma once

#include <string_view>
#include <vector>

#include "core/texts.h"

namespace mx {

struct LayoutRow {
  int y;
  int first_x;
  int fields;
  int colour;
};

struct FieldPos {
  int x, y, colour;
};

// Every field of game type 1..8 in placement order.
std::vector<FieldPos> LayoutFields(int game_type);

// The menu name of game type 1..8 in `language`, e.g. "-2 BALKEN" (Windows-1252).
std::string_view GameTypeName(int game_type, Language language = Language::kGerman);

}  // namespace mx
