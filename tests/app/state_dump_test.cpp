/*
 * Checks the JSON that DumpState and TraceLine build from a World and a FrameOut. Each test fills
 * a few fields of fresh objects, dumps them and compares keys, sizes and values. The game's tables
 * count from 1 and JSON arrays from 0, so element n of a table is looked up at n - 1. Counts
 * outside their table and the conversion of text to UTF-8 are covered as well.
 */
#include "app/state_dump.h"

#include <gtest/gtest.h>

#include <memory>

namespace mx {
namespace {

using nlohmann::json;

class StateDump : public testing::Test {
 protected:
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  // Refers to the object frame_out owns, so it must be declared after it.
  FrameOut& out = *frame_out;
};

TEST_F(StateDump, HasEveryKey) {
  const json dump = DumpState(*g, out);
  for (const char* key :
       {"FrameCount",    "ScreenWidth",     "ScreenHeight",   "MouseX",          "MouseY",
        "LeftDown",      "RightDown",       "Clicked",        "SoundOn",         "QuitRequested",
        "Volume",        "Brightness",      "ScreenState",    "GameType",        "ConfirmOpen",
        "BoardEnd",      "SpawnCursor",     "Points",         "Kills",           "StonesPlaced",
        "GameRunning",   "GameOver",        "ActiveRow",      "CountdownStart",  "ShrinkTimer",
        "EntryPlace",    "EntryPlaceFixed", "EntryName",      "EntryNameLength", "ShakeCountdown",
        "ShakePrevious", "ShakePhase",      "FloorTileCount", "FloorTilesDrawn", "TextCount",
        "LightCount",    "RowCountdown",    "Storage",        "Carried",         "BonusGiven",
        "Objects",       "ScoreTable",      "FloatingTexts",  "Lights",          "FloorTiles",
        "TextCells",     "Texts",           "SoundsPlayed"})
    EXPECT_TRUE(dump.contains(key)) << key;
  // The list above has 48 names; with all of them present, an equal size rules out any further
  // key. A new key needs both the list and this number changed.
  EXPECT_EQ(dump.size(), 48u) << "a key too many";
  // Flags must appear as true or false in the JSON, not as 0 or 1.
  EXPECT_TRUE(dump["LeftDown"].is_boolean());
  EXPECT_TRUE(dump["BonusGiven"][0].is_boolean());
}

// Tables counted from 1 start at their first element; element 0 of the game never shows.
TEST_F(StateDump, ArraysStartAtTheFirstElement) {
  // The 99s mark element 0. If a dump started there, 99 would come first and the sizes would be
  // one too large.
  g->RowCountdown[0] = 99;
  g->RowCountdown[1] = 11;
  g->RowCountdown[14] = 140;
  g->Storage[1] = {99, 5, 6, 7};
  g->Storage[14][3] = 143;
  g->Carried = {99, 1, 2, 3};
  g->BonusGiven[13] = true;
  const json dump = DumpState(*g, out);
  EXPECT_EQ(dump["RowCountdown"].size(), 14u);
  EXPECT_EQ(dump["RowCountdown"][0], 11);
  EXPECT_EQ(dump["RowCountdown"][13], 140);
  ASSERT_EQ(dump["Storage"].size(), 14u);
  EXPECT_EQ(dump["Storage"][0], json({5, 6, 7}));
  EXPECT_EQ(dump["Storage"][13][2], 143);
  EXPECT_EQ(dump["Carried"], json({1, 2, 3}));
  ASSERT_EQ(dump["BonusGiven"].size(), 13u);
  EXPECT_EQ(dump["BonusGiven"][12], true);
}

TEST_F(StateDump, ListsSlotsInUseInAscendingOrder) {
  // Marked out of order on purpose, so that the ascending order of the dump must come from the
  // slot numbers.
  for (int s : {900, 1, 37}) {
    g->Objects.InUse[s] = 1;
    g->Objects.PosX[s] = static_cast<int16_t>(s * 2);
  }
  g->Objects.InUse[0] = 1;  // element 0 is not a slot
  g->Objects.Neighbours[37] = {0, 11, 12, 13, 14, 15, 16};
  // Too large for 16 bits, so a tag narrowed on its way into the dump would show up as another
  // number.
  g->Objects.Tag[37] = 70000;
  const json objects = DumpState(*g, out)["Objects"];
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0]["Slot"], 1);
  EXPECT_EQ(objects[1]["Slot"], 37);
  EXPECT_EQ(objects[2]["Slot"], 900);
  EXPECT_EQ(objects[2]["PosX"], 1800);
  EXPECT_EQ(objects[1]["Neighbours"], json({11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(objects[1]["Tag"], 70000);
  EXPECT_EQ(objects[1].size(), 22u);
}

TEST_F(StateDump, WritesTablesUpToTheirCounts) {
  out.LightCount = 2;
  out.LightList[2] = {10, 20, 0.5};
  g->FloorTilesDrawn = 3;
  // Tiles 1 and 2 keep their initial values but are still listed, since the count decides and not
  // the content.
  g->FloorTiles[3] = {40, 60, 2};
  // A tile's light is kept in FrameOut and its position in World; the dump joins the two by index.
  out.TileLight[3] = 7;
  out.Text.TextCount = 1;
  out.Text.CellGlyph[1] = 5;
  // Lies beyond TextCount, so it must not appear among the cells.
  out.Text.CellGlyph[2] = 6;
  const json dump = DumpState(*g, out);
  ASSERT_EQ(dump["Lights"].size(), 2u);
  EXPECT_EQ(dump["Lights"][1], json({{"X", 10}, {"Y", 20}, {"Intensity", 0.5}}));
  ASSERT_EQ(dump["FloorTiles"].size(), 3u);
  EXPECT_EQ(dump["FloorTiles"][2], json({{"X", 40}, {"Y", 60}, {"Light", 7}, {"Kind", 2}}));
  ASSERT_EQ(dump["TextCells"].size(), 1u);
  EXPECT_EQ(dump["TextCells"][0]["CellGlyph"], 5);
  // Floating texts have no count: all 50 are listed, used or not.
  EXPECT_EQ(dump["FloatingTexts"].size(), 50u);
}

// A count gone wild must not read past its table.
TEST_F(StateDump, CountsBeyondATableStopAtItsEnd) {
  out.LightCount = kMaxLights + 5;
  // A negative count must give an empty list.
  g->FloorTilesDrawn = -1;
  out.Text.TextCount = kTextCells + 1;
  const json dump = DumpState(*g, out);
  EXPECT_EQ(dump["Lights"].size(), size_t(kMaxLights));
  EXPECT_EQ(dump["FloorTiles"].size(), 0u);
  EXPECT_EQ(dump["TextCells"].size(), size_t(kTextCells));
  // The list is cut at the table's end, but the count itself is dumped unchanged, so that a wild
  // value stays visible.
  EXPECT_EQ(dump["LightCount"], kMaxLights + 5);
}

TEST_F(StateDump, ConvertsEveryTextToUtf8) {
  g->EntryName = "J\xDCRGEN";
  g->Scores.WinnerName[8][5] = "\xC4MIL";
  g->Scores.WinnerPoints[8][5] = 123;
  g->Scores.WinnerName[1][1] = "ERSTER";
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so the expected
  // E2 82 AC tells the two conversions apart.
  g->FloatingTexts[50].Text = "+5\x80";
  out.TextsPut.push_back({1, 2, 3, 4, "M\xD6WE"});
  const json dump = DumpState(*g, out);
  EXPECT_EQ(dump["EntryName"], "J\xC3\x9CRGEN");
  ASSERT_EQ(dump["ScoreTable"].size(), 8u);
  ASSERT_EQ(dump["ScoreTable"][7].size(), 5u);
  EXPECT_EQ(dump["ScoreTable"][7][4], json({{"WinnerName", "\xC3\x84MIL"}, {"WinnerPoints", 123}}));
  EXPECT_EQ(dump["ScoreTable"][0][0]["WinnerName"], "ERSTER");
  EXPECT_EQ(dump["FloatingTexts"][49]["Text"], "+5\xE2\x82\xAC");
  EXPECT_EQ(dump["Texts"][0],
            json({{"x", 1}, {"y", 2}, {"kind", 3}, {"brightness", 4}, {"text", "M\xC3\x96WE"}}));
}

TEST_F(StateDump, TraceLineHasTheTickFigures) {
  g->FrameCount = 12;
  g->Points = 30;
  g->GameRunning = true;
  for (int s : {1, 2, 900}) g->Objects.InUse[s] = 1;
  g->Objects.InUse[0] = 1;
  out.SoundsPlayed = {{2, -300, -1500}, {4, 0, 0}};
  // The world stands at frame 12 while 11 is passed in; the line must carry the number passed.
  const json line = TraceLine(*g, out, 11);
  EXPECT_EQ(line["FrameCount"], 11);
  EXPECT_EQ(line["Points"], 30);
  EXPECT_EQ(line["GameRunning"], true);
  // Slots 1, 2 and 900 count; element 0 is marked too but is not a slot.
  EXPECT_EQ(line["ObjectsInUse"], 3);
  EXPECT_EQ(line["SoundsPlayed"],
            json::parse(R"([{"cue":2,"pan":-300,"volume":-1500},{"cue":4,"pan":0,"volume":0}])"));
  EXPECT_EQ(line.size(), 12u);
  // Both outputs must describe sounds in the same form.
  EXPECT_EQ(DumpState(*g, out)["SoundsPlayed"], line["SoundsPlayed"]);
}

}  // namespace
}  // namespace mx
