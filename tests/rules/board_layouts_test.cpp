#include "rules/board_layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace mx {
namespace {

TEST(GameTypeName, MenuNamesAsShown) {
  const std::string names[] = {"-HEXSCHNITT",
                               "-GESTREIFT",
                               "-2 BALKEN",
                               "-L\xD6"
                               "CHRIG",
                               "-FLECKIG",
                               "-SCHIEF",
                               "-TOR2",
                               "-1-2-1"};
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(GameTypeName(t), names[t - 1]) << "game type " << t;
  EXPECT_EQ(GameTypeName(4).size(), 8u);  // the umlaut is one Windows-1252 byte
  EXPECT_TRUE(GameTypeName(0).empty());
  EXPECT_TRUE(GameTypeName(9).empty());
  // English names of their own, as menu items: a dash first, and at most 8 characters, which the
  // narrowest hover band (x 650 to 750 for an item put at x 676) holds.
  std::set<std::string> english;
  for (int t = 1; t <= 8; ++t) {
    const std::string_view name = GameTypeName(t, Language::kEnglish);
    EXPECT_TRUE(name.starts_with("-")) << name;
    EXPECT_LE(name.size(), 8u) << name;
    english.emplace(name);
  }
  EXPECT_EQ(english.size(), 8u);
  EXPECT_TRUE(GameTypeName(9, Language::kEnglish).empty());
}

TEST(LayoutFields, UnknownGameTypeHasNoFields) {
  EXPECT_TRUE(LayoutFields(0).empty());
  EXPECT_TRUE(LayoutFields(9).empty());
}

// Every field must sit on the hexagonal grid of the board's first field (21 pixels apart across,
// 12 down, the two steps adding up to an even number), inside the framed playing area, and no
// two fields may share a place.
TEST(LayoutFields, EveryFieldOnTheGridInsideTheFrameOnce) {
  for (int t = 1; t <= 8; ++t) {
    SCOPED_TRACE("game type " + std::to_string(t));
    const auto fields = LayoutFields(t);
    ASSERT_FALSE(fields.empty());
    const FieldPos origin = fields.front();
    std::set<std::pair<int, int>> seen;
    for (const FieldPos& f : fields) {
      const int dx = f.x - origin.x, dy = f.y - origin.y;
      EXPECT_TRUE(dx % 21 == 0 && dy % 12 == 0 && (dx / 21 + dy / 12) % 2 == 0)
          << f.x << "," << f.y;
      EXPECT_TRUE(f.x > 100 && f.x < 590 && f.y > 60 && f.y < 540) << f.x << "," << f.y;
      EXPECT_TRUE(f.colour >= 1 && f.colour <= 6) << f.x << "," << f.y;
      EXPECT_TRUE(seen.insert({f.x, f.y}).second) << "twice: " << f.x << "," << f.y;
    }
  }
}

TEST(LayoutFields, HolesOfTheHoledBoardAreLeftOut) {
  const std::set<std::pair<int, int>> holes = {{199, 426}, {367, 426}, {535, 426}, {178, 414},
                                               {346, 414}, {514, 414}, {241, 402}, {409, 402},
                                               {220, 390}, {388, 390}, {556, 390}, {283, 378},
                                               {451, 378}, {262, 366}, {430, 366}};
  std::set<std::pair<int, int>> placed;
  for (const FieldPos& f : LayoutFields(4)) placed.insert({f.x, f.y});
  for (const auto& h : holes) EXPECT_EQ(placed.count(h), 0u) << h.first << "," << h.second;
  // Neighbours of holes stay: the rows around them are otherwise full.
  for (const auto& p : std::set<std::pair<int, int>>{
           {157, 426}, {241, 426}, {136, 414}, {556, 414}, {157, 402}, {535, 402}, {136, 390}}) {
    EXPECT_EQ(placed.count(p), 1u) << p.first << "," << p.second;
  }
}

TEST(LayoutFields, RowsRunLeftToRightBottomRowFirst) {
  const auto fields = LayoutFields(8);
  ASSERT_GE(fields.size(), 5u);
  // Left tower: row 498 (x 157, 199), then row 486 (x 136, 178, 220).
  const FieldPos expected[] = {
      {157, 498, 1}, {199, 498, 1}, {136, 486, 1}, {178, 486, 1}, {220, 486, 1}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(fields[k].x, expected[k].x) << k;
    EXPECT_EQ(fields[k].y, expected[k].y) << k;
    EXPECT_EQ(fields[k].colour, expected[k].colour) << k;
  }
}

}  // namespace
}  // namespace mx
