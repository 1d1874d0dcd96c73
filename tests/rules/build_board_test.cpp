/*
 * Builds boards in a World and checks the object table against expected slots, positions, links
 * and counts. A build puts the storage cells in slots 21 to 104 and the board fields from 105 up
 * to BoardEnd, with each cell in an odd slot and its shadow in the even slot after it. Built runs
 * a build on a fresh World, and IsBoardField and SlotAt read the table back. The later tests build
 * a second time on a World already in use, to see what is reset and what is kept.
 */
#include "rules/build_board.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "rules/board_layouts.h"

namespace mx {
namespace {

// The 14 x 3 storage cells and their shadows take 84 slots from 21 on, so the first field lands in
// 21 + 84 = 105.
constexpr int kFirstFieldSlot = 105;

// Storage cells use the same bitmap as fields, so Tag is what tells them apart: 1 for a field, 0
// for storage. Shadows have bitmap index 2.
bool IsBoardField(const World& g, int s) {
  const ObjectTable& o = g.Objects;
  return o.InUse[s] > 0 && o.BitmapGroup[s] == 4 && o.BitmapIndex[s] == 1 && o.Tag[s] == 1;
}

// Both r (1 to 14) and s (1 to 3) count from 1, and the factor 2 leaves room for the shadows: (1,
// 3) gives 25, (2, 1) gives 27 and (14, 3) gives 103.
int StorageSlot(int r, int s) {
  return 21 + 2 * (3 * (r - 1) + (s - 1));
}

// Returns 0 where no field lies. Neighbours uses 0 for a missing link too, so the results can be
// compared directly.
int SlotAt(const World& g, int x, int y) {
  for (int s = 1; s <= kSlotCount; ++s) {
    if (IsBoardField(g, s) && g.Objects.PosX[s] == x && g.Objects.PosY[s] == y) return s;
  }
  return 0;
}

// GameType has to be set before the build, which picks the layout by it.
std::unique_ptr<World> Built(int game_type) {
  auto g = std::make_unique<World>();
  g->GameType = game_type;
  BuildBoard(*g);
  return g;
}

struct BoardCase {
  int game_type;
  int fields;
  int top_fields;
  // The slot of the last field's shadow, 104 + 2 x fields: 115 fields end at 334.
  int board_end;
  std::set<int> colours;  // before top-field marking
  // How many fields have their lower neighbour in a later slot than their own. Where this isn't 0,
  // walking the slots upwards doesn't visit every field after the one beneath it.
  int below_in_higher_slot;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << "game type " << c.game_type;
}

class EveryGameType : public ::testing::TestWithParam<BoardCase> {};

TEST_P(EveryGameType, CountsSlotsAndColours) {
  const BoardCase& c = GetParam();
  auto g = Built(c.game_type);
  const ObjectTable& o = g->Objects;
  EXPECT_EQ(g->BoardEnd, c.board_end);
  EXPECT_EQ(g->PlaceCursor, c.board_end);
  EXPECT_TRUE(IsBoardField(*g, kFirstFieldSlot));
  // Slot 103 holds the last storage cell, which must not pass for a field.
  EXPECT_FALSE(IsBoardField(*g, kFirstFieldSlot - 2));

  int fields = 0, tops = 0, below_higher = 0;
  std::set<int> colours_left;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (!IsBoardField(*g, s)) continue;
    ++fields;
    EXPECT_GE(s, kFirstFieldSlot);
    // Strictly less, because the slot at board_end belongs to a shadow.
    EXPECT_LT(s, c.board_end);
    EXPECT_EQ((s - kFirstFieldSlot) % 2, 0) << "slot " << s;
    // Variant 8 marks a field with nothing directly above it, and it replaces the colour the field
    // was laid with.
    if (o.Variant[s] == 8) {
      ++tops;
      EXPECT_EQ(o.Neighbours[s][4], 0) << "slot " << s;
    } else {
      EXPECT_NE(o.Neighbours[s][4], 0) << "slot " << s;
      colours_left.insert(o.Variant[s]);
    }
    // Direction 1 points to the field 24 pixels further down.
    if (o.Neighbours[s][1] > s) ++below_higher;
  }
  EXPECT_EQ(fields, c.fields);
  EXPECT_EQ(tops, c.top_fields);
  EXPECT_EQ(below_higher, c.below_in_higher_slot);
  // Marking may have overwritten the last field of a colour, so the colours left need only be
  // among the expected ones. The full set is compared on the layout itself below.
  for (int colour : colours_left) EXPECT_EQ(c.colours.count(colour), 1u) << "colour " << colour;

  std::set<int> laid;
  for (const FieldPos& f : LayoutFields(c.game_type)) laid.insert(f.colour);
  EXPECT_EQ(laid, c.colours);
  for (int s = c.board_end + 1; s <= kSlotCount; ++s) EXPECT_EQ(o.InUse[s], 0) << "slot " << s;
}

// Each link points at the field found at the direction's offset, and the field there links back.
TEST_P(EveryGameType, NeighboursMatchTheGridBothWays) {
  // Directions run from 1 to 6 and index 0 is unused. As y grows downwards, they are down, lower
  // left, upper left, up, upper right and lower right.
  static constexpr int kDx[7] = {0, 0, -21, -21, 0, 21, 21};
  static constexpr int kDy[7] = {0, 24, 12, -12, -24, -12, 12};
  // The opposite direction is three steps round: 2 (lower left) pairs with 5 (upper right).
  static constexpr int kOpposite[7] = {0, 4, 5, 6, 1, 2, 3};
  auto g = Built(GetParam().game_type);
  const ObjectTable& o = g->Objects;
  // Fields are two slots apart, so this skips the shadows.
  for (int s = kFirstFieldSlot; s <= g->BoardEnd; s += 2) {
    for (int d = 1; d <= 6; ++d) {
      const int at = SlotAt(*g, o.PosX[s] + kDx[d], o.PosY[s] + kDy[d]);
      ASSERT_EQ(o.Neighbours[s][d], at) << "slot " << s << " direction " << d;
      if (at != 0) {
        EXPECT_EQ(o.Neighbours[at][kOpposite[d]], s) << "slot " << s << " dir " << d;
      }
    }
  }
}

TEST_P(EveryGameType, EveryCellIsFollowedByItsShadow) {
  auto g = Built(GetParam().game_type);
  const ObjectTable& o = g->Objects;
  // Starts at the first storage cell, so storage cells and board fields are held to the same rule.
  for (int s = 21; s < g->BoardEnd; s += 2) {
    SCOPED_TRACE("cell in slot " + std::to_string(s));
    EXPECT_EQ(o.InUse[s], 1);
    EXPECT_EQ(o.Depth[s], 90);
    EXPECT_EQ(o.State[s], 1);
    EXPECT_EQ(o.InUse[s + 1], 1);
    EXPECT_EQ(o.BitmapGroup[s + 1], 4);
    EXPECT_EQ(o.BitmapIndex[s + 1], 2);
    EXPECT_EQ(o.PosX[s + 1], o.PosX[s] + 10);
    EXPECT_EQ(o.PosY[s + 1], o.PosY[s] + 10);
    EXPECT_EQ(o.Depth[s + 1], 80);
    EXPECT_EQ(o.State[s + 1], 1);
    EXPECT_EQ(o.Variant[s + 1], 1);
    EXPECT_EQ(o.Tag[s + 1], 0);
  }
}

// Storage cells sit in fixed slots, get no links, are nobody's link and never become top fields.
TEST_P(EveryGameType, StorageCellsStayOutOfTheBoard) {
  auto g = Built(GetParam().game_type);
  const ObjectTable& o = g->Objects;
  std::set<int> storage;
  for (int r = 1; r <= 14; ++r) {
    for (int k = 1; k <= 3; ++k) {
      const int s = StorageSlot(r, k);
      storage.insert(s);
      // Cell (1, 1) lies at (150, 106) and cell (14, 3) at (540, 158).
      EXPECT_EQ(o.PosX[s], 120 + 30 * r) << "slot " << s;
      EXPECT_EQ(o.PosY[s], 80 + 26 * k) << "slot " << s;
      EXPECT_EQ(o.BitmapGroup[s], 4);
      EXPECT_EQ(o.BitmapIndex[s], 1);
      EXPECT_EQ(o.Tag[s], 0);
      EXPECT_EQ(o.Variant[s], 1);
      for (int d = 1; d <= 6; ++d) EXPECT_EQ(o.Neighbours[s][d], 0);
    }
  }
  // The set is sorted, so this is the highest storage slot; its shadow in 104 is directly followed
  // by the first field.
  EXPECT_EQ(*storage.rbegin(), 103);
  for (int s = 1; s <= kSlotCount; ++s) {
    // Goes through the whole table, shadows and unused slots included. A missing link is 0, which
    // isn't a storage slot, and so passes.
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(storage.count(o.Neighbours[s][d]), 0u) << "slot " << s;
  }
  for (int s = 15; s <= 20; ++s) EXPECT_EQ(o.InUse[s], 0) << "slot " << s;
}

// The generated names are plain letters and digits, as GoogleTest requires of parameterised test
// names.
INSTANTIATE_TEST_SUITE_P(
    Layouts, EveryGameType,
    ::testing::Values(BoardCase{1, 115, 21, 334, {1}, 0}, BoardCase{2, 135, 19, 374, {2, 3, 4}, 0},
                      BoardCase{3, 168, 42, 440, {3, 4, 5, 6}, 0},
                      BoardCase{4, 195, 36, 494, {5}, 0},
                      BoardCase{5, 135, 45, 374, {1, 2, 3, 4, 5, 6}, 0},
                      BoardCase{6, 42, 14, 188, {6}, 0}, BoardCase{7, 124, 23, 352, {1, 2, 3}, 7},
                      BoardCase{8, 95, 15, 294, {1, 4, 6}, 0}),
    [](const auto& info) { return "Type" + std::to_string(info.param.game_type); });

struct FieldCase {
  const char* what;
  int game_type;
  int slot;
  int x, y;
  int variant;
  std::array<int, 7> neighbours;  // [1..6]
};

// The links can be followed through the placement order. Type 1 starts with one field in slot 105,
// then a row of two in 107 and 109, then a row of three in 111, 113 and 115. The first field
// therefore has 107 at its upper left, 113 straight above and 109 at its upper right.
TEST(BuildBoard, SingleFieldsAndTheirNeighbours) {
  const FieldCase cases[] = {
      {"lowest point", 1, 105, 346, 498, 1, {0, 0, 0, 107, 113, 109, 0}},
      {"upper point", 1, 333, 346, 210, 8, {0, 325, 329, 0, 0, 0, 331}},
      {"waist", 1, 223, 325, 342, 1, {0, 213, 217, 231, 245, 233, 219}},
      {"top of the lower strip", 6, 145, 295, 378, 8, {0, 141, 143, 0, 0, 0, 0}},
      {"foot of the upper strip", 6, 147, 400, 366, 6, {0, 0, 0, 0, 151, 149, 0}},
      {"triangle corner", 7, 105, 283, 270, 8, {0, 315, 337, 0, 0, 113, 339}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = Built(c.game_type);
    const ObjectTable& o = g->Objects;
    EXPECT_TRUE(IsBoardField(*g, c.slot));
    EXPECT_EQ(o.PosX[c.slot], c.x);
    EXPECT_EQ(o.PosY[c.slot], c.y);
    EXPECT_EQ(o.Variant[c.slot], c.variant);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(o.Neighbours[c.slot][d], c.neighbours[d]) << d;
  }
}

// Parts of the game walk fields in slot order, so the placement order is checked where rows and
// blocks interleave or holes shift the slots.
TEST(BuildBoard, PlacementOrderFixesSlots) {
  struct SlotCase {
    int game_type, x, y, slot;
  };
  // A hole shows as neighbouring slot numbers for fields further apart: in type 4, x 157 and x 241
  // of row 426 are in slots 231 and 233, although the place at x 199 between them is empty.
  const SlotCase cases[] = {
      {2, 157, 414, 153},                                          // after the three lower rows
      {3, 409, 498, 131}, {3, 430, 486, 139}, {3, 157, 474, 147},  // four rows per y
      {3, 157, 378, 273},                                          // second colour pair
      {4, 157, 426, 231}, {4, 241, 426, 233}, {4, 136, 414, 245},  // holes take no slot
      {5, 157, 402, 129}, {5, 493, 498, 177}, {5, 283, 498, 249},  // column by column
      {8, 325, 498, 155}, {8, 493, 498, 245},                      // left, middle, right
  };
  for (const SlotCase& c : cases) {
    auto g = Built(c.game_type);
    EXPECT_EQ(SlotAt(*g, c.x, c.y), c.slot)
        << "game type " << c.game_type << " at " << c.x << "," << c.y;
  }
}

TEST(BuildBoard, FirstFieldsShadowLiesBesideIt) {
  auto g = Built(1);
  EXPECT_EQ(g->Objects.PosX[106], 356);
  EXPECT_EQ(g->Objects.PosY[106], 508);
  EXPECT_EQ(g->Objects.BitmapIndex[106], 2);
}

// Rows whose fields are all top fields although rows lie above them.
TEST(BuildBoard, RowsOfTopFieldsInsideTheBoard) {
  // A field is a top field when the place 24 pixels above it is empty, whatever lies higher up. In
  // type 2, row 330 qualifies because row 306 has no fields.
  struct RowCase {
    int game_type, y, fields;
  };
  const RowCase rows[] = {
      {2, 330, 9},               // row 306 is empty
      {5, 450, 8}, {5, 438, 7},  // lower band
      {5, 354, 8}, {5, 342, 7},  // middle band
      {5, 258, 8}, {5, 246, 7},  // upper band
  };
  for (const RowCase& r : rows) {
    SCOPED_TRACE("game type " + std::to_string(r.game_type) + " row " + std::to_string(r.y));
    auto g = Built(r.game_type);
    int in_row = 0;
    for (int s = 1; s <= kSlotCount; ++s) {
      if (!IsBoardField(*g, s) || g->Objects.PosY[s] != r.y) continue;
      ++in_row;
      EXPECT_EQ(g->Objects.Variant[s], 8) << "x " << g->Objects.PosX[s];
    }
    // Without this count, a row with no fields at all would pass unnoticed.
    EXPECT_EQ(in_row, r.fields);
  }
}

TEST(BuildBoard, StripsOfTheSlantedBoardDoNotTouch) {
  auto g = Built(6);
  const ObjectTable& o = g->Objects;
  const int last_lower = 145;  // 21 fields, first in slot 105
  for (int s = kFirstFieldSlot; s <= g->BoardEnd; s += 2) {
    for (int d = 1; d <= 6; ++d) {
      const int n = o.Neighbours[s][d];
      if (n != 0) {
        // The lower strip takes the slots up to 145 and the upper strip those after it, so both
        // ends of a link must fall on the same side of that limit.
        EXPECT_EQ(s <= last_lower, n <= last_lower) << s << " -> " << n;
      }
    }
  }
}

struct FrameCase {
  // The slot is counted from the cursor: entry 1 goes into the slot right after it.
  int slot, group, variant, x, y, depth, state;
};

TEST(PlaceFrameObjects, FillsTheFourteenSlotsAfterTheCursor) {
  const FrameCase table[] = {
      {1, 2, 1, 400, 30, 100, 0},  {2, 2, 3, 400, 570, 100, 0}, {3, 2, 2, 50, 300, 100, 0},
      {4, 2, 4, 695, 300, 100, 0}, {5, 3, 1, 54, 52, 101, 1},   {6, 3, 2, 54, 546, 101, 1},
      {7, 3, 5, 153, 27, 101, 1},  {8, 3, 5, 253, 27, 101, 1},  {9, 3, 5, 350, 27, 101, 1},
      {10, 3, 6, 450, 27, 101, 1}, {11, 3, 6, 552, 27, 101, 1}, {12, 3, 1, 51, 200, 101, 1},
      {13, 3, 3, 51, 299, 101, 1}, {14, 3, 2, 52, 398, 101, 1},
  };
  // A second start at 40 shows that the slots follow the cursor and aren't fixed numbers.
  for (int cursor : {0, 40}) {
    auto g = std::make_unique<World>();
    g->PlaceCursor = cursor;
    PlaceFrameObjects(*g);
    // The cursor stays where it was, unlike with PlaceStorageCell and PlaceField, so a caller that
    // goes on placing has to move it past the fourteen slots itself.
    EXPECT_EQ(g->PlaceCursor, cursor);
    const ObjectTable& o = g->Objects;
    for (const FrameCase& f : table) {
      const int s = cursor + f.slot;
      SCOPED_TRACE("slot " + std::to_string(s));
      EXPECT_EQ(o.InUse[s], 1);
      EXPECT_EQ(o.BitmapGroup[s], f.group);
      EXPECT_EQ(o.BitmapIndex[s], 1);
      EXPECT_EQ(o.Variant[s], f.variant);
      EXPECT_EQ(o.PosX[s], f.x);
      EXPECT_EQ(o.PosY[s], f.y);
      EXPECT_EQ(o.Depth[s], f.depth);
      EXPECT_EQ(o.State[s], f.state);
    }
    EXPECT_EQ(o.InUse[cursor + 15], 0);
    // Slots count from 1, so with the cursor at 0 there is no slot before the frame to check.
    if (cursor > 0) {
      EXPECT_EQ(o.InUse[cursor], 0);
    }
  }
}

// The cursor names the last slot taken. From 30, the storage cell goes into 31 and its shadow into
// 32, then the field into 33 and its shadow into 34.
TEST(PlaceCells, EachTakesTwoSlotsAfterTheCursor) {
  auto g = std::make_unique<World>();
  g->PlaceCursor = 30;
  PlaceStorageCell(*g, 150, 106, 1);
  EXPECT_EQ(g->PlaceCursor, 32);
  PlaceField(*g, 346, 498, 5);
  EXPECT_EQ(g->PlaceCursor, 34);
  const ObjectTable& o = g->Objects;
  EXPECT_EQ(o.Tag[31], 0);
  EXPECT_EQ(o.Tag[33], 1);
  EXPECT_EQ(o.Variant[33], 5);
  EXPECT_EQ(o.PosX[34], 356);
  EXPECT_EQ(o.PosY[34], 508);
  EXPECT_EQ(o.InUse[35], 0);
}

// Every value is first set to something a build would not leave in play state, so that a reset can
// be told from a value that was there already.
TEST(BuildBoard, ResetsPlayStateAndKeepsSettings) {
  auto g = std::make_unique<World>();
  g->GameType = 5;
  g->Clicked = g->LeftDown = g->GameRunning = g->GameOver = g->EntryPlaceFixed = true;
  g->CountdownStart = 7;
  g->ShrinkTimer = 3;
  for (auto& c : g->RowCountdown) c = 9;
  for (auto& row : g->Storage) row.fill(4);
  g->Carried.fill(2);
  g->BonusGiven.fill(true);
  g->ActiveRow = 15;
  g->Points = 1234;
  g->EntryPlace = 3;
  g->Kills = 77;
  g->StonesPlaced = 99;
  g->ScreenState = 4;
  g->FloorTileCount = 500;
  g->Volume = 42000;
  g->Brightness = 16000;
  g->SoundOn = true;
  g->ConfirmOpen = true;
  g->Scores.WinnerName[5][1] = "ANNA";
  g->Scores.WinnerPoints[5][1] = 4711;

  BuildBoard(*g);

  EXPECT_FALSE(g->Clicked);
  EXPECT_FALSE(g->LeftDown);
  EXPECT_FALSE(g->GameRunning);
  EXPECT_FALSE(g->GameOver);
  EXPECT_FALSE(g->EntryPlaceFixed);
  EXPECT_EQ(g->CountdownStart, 130);
  EXPECT_EQ(g->ShrinkTimer, 100);
  // Entry 0 of these arrays was filled above as well, but the checks cover the entries from 1 on.
  for (int r = 1; r <= 14; ++r) {
    EXPECT_EQ(g->RowCountdown[r], 130) << r;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g->Storage[r][k], 0) << r << "," << k;
  }
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g->Carried[k], 0) << k;
  for (int k = 1; k <= 13; ++k) EXPECT_FALSE(g->BonusGiven[k]) << k;
  EXPECT_EQ(g->ActiveRow, 1);
  EXPECT_EQ(g->Points, 0);
  EXPECT_EQ(g->EntryPlace, 0);
  EXPECT_EQ(g->Kills, 0);
  EXPECT_EQ(g->StonesPlaced, 0);
  EXPECT_EQ(g->ScreenState, 1);
  EXPECT_EQ(g->FloorTileCount, 840);  // a fresh floor, not appended to the old one
  EXPECT_EQ(g->FloorTilesDrawn, 840);

  EXPECT_EQ(g->GameType, 5);
  EXPECT_EQ(g->Volume, 42000);
  EXPECT_EQ(g->Brightness, 16000);
  EXPECT_TRUE(g->SoundOn);
  // ConfirmOpen outlives a build, although flags such as Clicked and GameOver are cleared by it.
  EXPECT_TRUE(g->ConfirmOpen);
  EXPECT_EQ(g->Scores.WinnerName[5][1], "ANNA");
  EXPECT_EQ(g->Scores.WinnerPoints[5][1], 4711);
}

// START pressed while a game runs: the stones, the lit top field and the dialog are gone.
TEST(BuildBoard, ThrowsARunningGameAway) {
  auto g = Built(3);
  ObjectTable& o = g->Objects;
  // The offset must be even: slot 115 is a field, and field + 1 is then its shadow.
  const int field = kFirstFieldSlot + 10;
  const int top = SlotAt(*g, 157, 306);
  // A result of 0 would make the lines below write to entry 0 and test nothing.
  ASSERT_NE(top, 0);
  g->GameRunning = true;
  g->Points = 300;
  o.HeldStone[field] = 899;
  o.HeldColour[field] = 2;
  o.Mark[field] = 1;
  o.State[field + 1] = 2;
  o.Variant[top] = 7;
  // Slot 899 is far beyond this board's end at 440, so the build has to clear the table past the
  // slots it fills itself.
  o.InUse[899] = 1;
  o.BitmapGroup[899] = 4;
  o.BitmapIndex[899] = 3;
  o.InUse[19] = 1;
  o.Tag[19] = 1;

  BuildBoard(*g);

  EXPECT_FALSE(g->GameRunning);
  EXPECT_EQ(g->Points, 0);
  EXPECT_EQ(o.HeldStone[field], 0);
  EXPECT_EQ(o.HeldColour[field], 0);
  EXPECT_EQ(o.Mark[field], 0);
  // The shadow is placed anew with State 1, and the top field gets its Variant 8 back.
  EXPECT_EQ(o.State[field + 1], 1);
  EXPECT_EQ(o.Variant[top], 8);
  EXPECT_EQ(o.InUse[899], 0);
  EXPECT_EQ(o.InUse[19], 0);
  EXPECT_EQ(o.Tag[19], 0);
  // The same board as before: 104 + 2 x 168 = 440, so the second build started from the beginning
  // and didn't append.
  EXPECT_EQ(g->BoardEnd, 440);
}

// A smaller board after a larger one leaves nothing of the old one behind.
TEST(BuildBoard, SmallerBoardAfterLargerOne) {
  // Type 4 fills the slots up to 494 and type 6 ends at 188, so 189 to 494 still hold the old
  // board when the second build starts.
  auto g = Built(4);
  g->GameType = 6;
  BuildBoard(*g);
  EXPECT_EQ(g->BoardEnd, 188);
  for (int s = 189; s <= kSlotCount; ++s) {
    EXPECT_EQ(g->Objects.InUse[s], 0) << s;
    // Links need clearing along with InUse, or a slot taken later could start out with neighbours
    // from the old board.
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(g->Objects.Neighbours[s][d], 0) << s;
  }
}

}  // namespace
}  // namespace mx
