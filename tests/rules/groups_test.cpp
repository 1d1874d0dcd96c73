// Groups of resting stones: the count every stone of a frame scores, the doubling on a field of
// the stone's colour, the explosion objects, Kills.
#include "rules/groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_fixture.h"
#include "rules/sliding.h"

namespace mx {
namespace {

using testing::PlayFixture;
using testing::Stone;

// Boards of game type 1, whose fields all have colour 1 (top fields excepted). Column x 346 runs
// down to y 498; column 262 down to 450; column 241 has three fields under its top field at 390.
struct GroupCase {
  const char* name;
  std::vector<Stone> stones;
  int group_count;
  int points;
  std::vector<std::string> texts;  // floating texts, in the order of the fields' slots
};

void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<Stone> kLineOfFive = {
    {346, 498, 2}, {346, 474, 2}, {346, 450, 2}, {346, 426, 2}, {346, 402, 2}};

const GroupCase kGroupCases[] = {
    {"two alike among others stay", {{346, 498, 2}, {346, 474, 2}, {367, 486, 3}}, 0, 0, {}},
    {"line of three", {{346, 498, 2}, {346, 474, 2}, {346, 450, 2}}, 3, 9, {"3", "3", "3"}},
    {"line of four",
     {{346, 498, 2}, {346, 474, 2}, {346, 450, 2}, {346, 426, 2}},
     5,
     20,
     {"5", "5", "5", "5"}},
    {"line of five end to end", kLineOfFive, 7, 35, {"7", "7", "7", "7", "7"}},
    // An arch whose inner stones lie in slots of the order second, fourth, third; two stones of
    // other colours hold its top up.
    {"line of five visited 2, 4, 3",
     {{325, 486, 2},
      {325, 462, 2},
      {346, 450, 2},
      {367, 462, 2},
      {367, 486, 2},
      {346, 498, 3},
      {346, 474, 4}},
     6,
     30,
     {"6", "6", "6", "6", "6"}},
    {"triangle", {{346, 498, 2}, {346, 474, 2}, {367, 486, 2}}, 5, 15, {"5", "5", "5"}},
    {"two groups share one count",
     {{346, 498, 2}, {346, 474, 2}, {346, 450, 2}, {262, 450, 3}, {262, 426, 3}, {262, 402, 3}},
     6,
     36,
     {"6", "6", "6", "6", "6", "6"}},
    {"doubled on fields of their colour",
     {{346, 498, 1}, {346, 474, 1}, {346, 450, 1}},
     3,
     18,
     {"2 X 3", "2 X 3", "2 X 3"}},
    {"top field is never doubled",
     {{241, 438, 1}, {241, 414, 1}, {241, 390, 1}},
     3,
     15,
     {"2 X 3", "2 X 3", "3"}},
};

class Groups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(Groups, CountPointsTextsAndExplosions) {
  const GroupCase& c = GetParam();
  PlayFixture f(1);
  std::vector<int> fields, stones;
  for (const Stone& s : c.stones) {
    fields.push_back(f.FieldAt(s.x, s.y));
    stones.push_back(f.Place(s));
  }
  f.Frame();
  const bool explodes = c.group_count > 0;
  EXPECT_EQ(f.g->GroupCount, c.group_count);
  EXPECT_EQ(f.g->Points, c.points);
  EXPECT_EQ(f.g->Kills, explodes ? 1 : 0);
  EXPECT_EQ(f.CountObjects(8, 1), static_cast<int>(c.texts.size()));
  EXPECT_EQ(f.CountObjects(4, 3), static_cast<int>(c.stones.size() - c.texts.size()));
  EXPECT_EQ(f.CuePlayed(4), explodes);
  EXPECT_EQ(f.g->ShakeCountdown, explodes ? 1 : 0) << "2, stepped once by the frame";
  for (size_t k = 0; k < c.texts.size(); ++k) {
    EXPECT_EQ(f.g->FloatingTexts[k + 1].Text, c.texts[k]) << "text " << k + 1;
    EXPECT_EQ(f.g->FloatingTexts[k + 1].FontKind, 7);
  }
  EXPECT_EQ(f.g->FloatingTexts[c.texts.size() + 1].Timer, 0);
  for (size_t k = 0; k < fields.size(); ++k) {
    const bool gone = f.g->Objects.HeldStone[fields[k]] == 0;
    EXPECT_EQ(gone, f.g->Objects.InUse[stones[k]] == 0) << "stone " << k;
    if (gone) {
      EXPECT_EQ(f.g->Objects.Mark[fields[k]], 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FixtureBoards, Groups, ::testing::ValuesIn(kGroupCases));

TEST(Groups, ExplosionsTakeTheirPlaceAndStateInSlotOrder) {
  PlayFixture f(1, 31);
  const Stone line[] = {{346, 498, 2}, {346, 474, 1}, {346, 450, 1}, {346, 426, 1}};
  for (const Stone& s : line) f.Place(s);
  f.g->SpawnCursor = kSlotCount;
  StepSlide(*f.g, f.out);
  Rng copy = f.g->Random;
  StepGroups(*f.g, f.out);
  const ObjectTable& o = f.g->Objects;
  const int ys[] = {474, 450, 426};
  for (int k = 0; k < 3; ++k) {
    const int s = 895 - k;  // 899..896 still hold this frame's stones
    SCOPED_TRACE("explosion in slot " + std::to_string(s));
    EXPECT_EQ(o.InUse[s], 1);
    EXPECT_EQ(o.BitmapGroup[s], 8);
    EXPECT_EQ(o.BitmapIndex[s], 1);
    EXPECT_EQ(o.State[s], copy.Between(4, 6));
    EXPECT_EQ(o.Variant[s], 1);
    EXPECT_EQ(o.PosX[s], 346);
    EXPECT_EQ(o.PosY[s], ys[k]);
    EXPECT_EQ(o.Depth[s], 104);
    const FloatingText& t = f.g->FloatingTexts[k + 1];
    EXPECT_EQ(t.X, 346 - 30);
    EXPECT_EQ(t.Y, ys[k]);
  }
  EXPECT_EQ(o.InUse[892], 0);
  EXPECT_EQ(f.out.LightCount, 3);
  EXPECT_DOUBLE_EQ(f.out.LightList[1].Intensity, 0.7);
}

// The third stone ends its slide next to the other two; it explodes in the frame that finds it
// resting, one after its last move.
TEST(Groups, StoneCompletingAGroupBySlidingExplodesWhenItRests) {
  PlayFixture f(1);
  f.Place({346, 498, 2});
  f.Place({346, 474, 2});
  f.Place({346, 426, 2});
  f.Frame();
  EXPECT_EQ(f.g->Objects.HeldStone[f.FieldAt(346, 450)] > 0, true) << "moved in";
  EXPECT_EQ(f.g->Kills, 0);
  EXPECT_EQ(f.g->Points, 0);
  f.Frame();
  EXPECT_EQ(f.g->Kills, 1);
  EXPECT_EQ(f.g->Points, 9);
  EXPECT_EQ(f.CountObjects(4, 3), 0);
}

}  // namespace
}  // namespace mx
