/*
 * Builds JSON from the world and the frame's output without changing either. DumpState puts the
 * single figures at the top level and then adds the tables as arrays; TraceLine picks a few
 * figures and shares the sound list with it. Many tables of the state count from 1 while JSON
 * arrays count from 0, so their helpers skip element 0. Names and texts are converted from code
 * page 1252 because the JSON library by default refuses to write strings that are not UTF-8.
 */
#include "app/state_dump.h"

#include <algorithm>

#include "app/cp1252.h"

namespace mx {

namespace {

using nlohmann::json;

// Tables counted from 1: the JSON array starts at the first element.
template <typename Array>
json FromFirst(const Array& table) {
  // An explicit array, so that a table with nothing after element 0 gives [] and not null.
  json out = json::array();
  for (size_t i = 1; i < table.size(); ++i) out.push_back(table[i]);
  return out;
}

// A count read from the state, kept inside its table so a broken count cannot read past it.
int Bounded(int count, int capacity) {
  // A LightCount of -1 becomes 0 and the loop over it does not run; one above kMaxLights stops at
  // kMaxLights.
  return std::clamp(count, 0, capacity);
}

json ObjectEntry(const ObjectTable& o, int s) {
  // Each inner pair starts with a string, which is what makes the library build an object here and
  // not an array of arrays.
  return {
      {"Slot", s},
      {"InUse", o.InUse[s]},
      {"BitmapGroup", o.BitmapGroup[s]},
      {"BitmapIndex", o.BitmapIndex[s]},
      {"Variant", o.Variant[s]},
      {"PosX", o.PosX[s]},
      {"PosY", o.PosY[s]},
      {"Depth", o.Depth[s]},
      {"State", o.State[s]},
      {"Width", o.Width[s]},
      {"Height", o.Height[s]},
      {"HalfWidth", o.HalfWidth[s]},
      {"HalfHeight", o.HalfHeight[s]},
      {"SrcLeft", o.SrcLeft[s]},
      {"SrcRight", o.SrcRight[s]},
      {"SrcTop", o.SrcTop[s]},
      {"SrcBottom", o.SrcBottom[s]},
      {"HeldStone", o.HeldStone[s]},
      {"Tag", o.Tag[s]},
      {"HeldColour", o.HeldColour[s]},
      {"Mark", o.Mark[s]},
      {"Neighbours", FromFirst(o.Neighbours[s])},
  };
}

json Objects(const World& g) {
  json out = json::array();
  // Free slots are left out, so an object's position in the array does not give its slot; the
  // entry's Slot does.
  for (int s = 1; s <= kSlotCount; ++s)
    if (g.Objects.InUse[s] != 0) out.push_back(ObjectEntry(g.Objects, s));
  return out;
}

json Scores(const ScoreTable& scores) {
  json out = json::array();
  for (int type = 1; type <= kGameTypes; ++type) {
    json places = json::array();
    // Places are written without a test for a winner, so place p of type t is found at [t - 1][p -
    // 1].
    for (int place = 1; place <= kPlaces; ++place)
      places.push_back({{"WinnerName", Cp1252ToUtf8(scores.WinnerName[type][place])},
                        {"WinnerPoints", scores.WinnerPoints[type][place]}});
    out.push_back(places);
  }
  return out;
}

json FloatingTexts(const World& g) {
  json out = json::array();
  // Entries are written whatever their Timer, so text k stays at k - 1.
  for (int k = 1; k <= kFloatingTexts; ++k) {
    const FloatingText& t = g.FloatingTexts[k];
    out.push_back({{"X", t.X},
                   {"Y", t.Y},
                   {"FontKind", t.FontKind},
                   {"Timer", t.Timer},
                   {"Text", Cp1252ToUtf8(t.Text)}});
  }
  return out;
}

json Lights(const FrameOut& f) {
  json out = json::array();
  for (int k = 1; k <= Bounded(f.LightCount, kMaxLights); ++k) {
    const LightSource& l = f.LightList[k];
    out.push_back({{"X", l.X}, {"Y", l.Y}, {"Intensity", l.Intensity}});
  }
  return out;
}

json FloorTiles(const World& g, const FrameOut& f) {
  json out = json::array();
  // The tile comes from the world and its light from the frame's output, joined by the same index
  // k.
  for (int k = 1; k <= Bounded(g.FloorTilesDrawn, kMaxFloorTiles); ++k) {
    const FloorTile& t = g.FloorTiles[k];
    out.push_back({{"X", t.X}, {"Y", t.Y}, {"Light", f.TileLight[k]}, {"Kind", t.Kind}});
  }
  return out;
}

json TextCells(const TextLayer& layer) {
  json out = json::array();
  // One cell is spread over five parallel arrays, so k must be the same in each.
  for (int k = 1; k <= Bounded(layer.TextCount, kTextCells); ++k)
    out.push_back({{"CellGlyph", layer.CellGlyph[k]},
                   {"CellX", layer.CellX[k]},
                   {"CellY", layer.CellY[k]},
                   {"CellKind", layer.CellKind[k]},
                   {"CellBright", layer.CellBright[k]}});
  return out;
}

json Texts(const FrameOut& f) {
  json out = json::array();
  // A plain list read from its first element; nothing is skipped, unlike in the tables counted
  // from 1.
  for (const TextPut& t : f.TextsPut)
    out.push_back({{"x", t.x},
                   {"y", t.y},
                   {"kind", t.kind},
                   {"brightness", t.brightness},
                   {"text", Cp1252ToUtf8(t.text)}});
  return out;
}

json SoundsPlayed(const FrameOut& f) {
  json out = json::array();
  for (const SoundPlayed& s : f.SoundsPlayed)
    out.push_back({{"cue", s.cue}, {"pan", s.pan}, {"volume", s.volume}});
  return out;
}

json Storage(const World& g) {
  json out = json::array();
  for (int row = 1; row <= kStorageRows; ++row) out.push_back(FromFirst(g.Storage[row]));
  return out;
}

void PutScalars(const World& g, const FrameOut& f, json& out) {
  out["FrameCount"] = g.FrameCount;
  out["ScreenWidth"] = g.ScreenWidth;
  out["ScreenHeight"] = g.ScreenHeight;
  out["MouseX"] = g.MouseX;
  out["MouseY"] = g.MouseY;
  out["LeftDown"] = g.LeftDown;
  out["RightDown"] = g.RightDown;
  out["Clicked"] = g.Clicked;
  out["SoundOn"] = g.SoundOn;
  out["QuitRequested"] = g.QuitRequested;
  out["Volume"] = g.Volume;
  out["Brightness"] = g.Brightness;
  out["ScreenState"] = g.ScreenState;
  out["GameType"] = g.GameType;
  out["ConfirmOpen"] = g.ConfirmOpen;
  out["BoardEnd"] = g.BoardEnd;
  out["SpawnCursor"] = g.SpawnCursor;
  out["Points"] = g.Points;
  out["Kills"] = g.Kills;
  out["StonesPlaced"] = g.StonesPlaced;
  out["GameRunning"] = g.GameRunning;
  out["GameOver"] = g.GameOver;
  out["ActiveRow"] = g.ActiveRow;
  out["CountdownStart"] = g.CountdownStart;
  out["ShrinkTimer"] = g.ShrinkTimer;
  out["EntryPlace"] = g.EntryPlace;
  out["EntryPlaceFixed"] = g.EntryPlaceFixed;
  out["EntryName"] = Cp1252ToUtf8(g.EntryName);
  out["EntryNameLength"] = g.EntryNameLength();
  out["ShakeCountdown"] = g.ShakeCountdown;
  out["ShakePrevious"] = g.ShakePrevious;
  out["ShakePhase"] = g.ShakePhase;
  out["FloorTileCount"] = g.FloorTileCount;
  out["FloorTilesDrawn"] = g.FloorTilesDrawn;
  // These two counts are written unclamped, so a count outside its table shows here as it is,
  // while the list made from it is cut.
  out["TextCount"] = f.Text.TextCount;
  out["LightCount"] = f.LightCount;
}

int ObjectsInUse(const World& g) {
  // Starts after element 0, as Objects does.
  return static_cast<int>(std::count_if(g.Objects.InUse.begin() + 1, g.Objects.InUse.end(),
                                        [](int16_t in_use) { return in_use != 0; }));
}

}  // namespace

json DumpState(const World& g, const FrameOut& f) {
  // The library's default object sorts its keys, so the order of these assignments does not change
  // the text. The tables share one level with the single figures: a new table under a name already
  // used there would overwrite that figure.
  json out = json::object();
  PutScalars(g, f, out);
  out["RowCountdown"] = FromFirst(g.RowCountdown);
  out["Storage"] = Storage(g);
  out["Carried"] = FromFirst(g.Carried);
  out["BonusGiven"] = FromFirst(g.BonusGiven);
  out["Objects"] = Objects(g);
  out["ScoreTable"] = Scores(g.Scores);
  out["FloatingTexts"] = FloatingTexts(g);
  out["Lights"] = Lights(f);
  out["FloorTiles"] = FloorTiles(g, f);
  out["TextCells"] = TextCells(f.Text);
  out["Texts"] = Texts(f);
  out["SoundsPlayed"] = SoundsPlayed(f);
  return out;
}

// FrameCount here is the argument and can differ from the one DumpState reads from the world.
json TraceLine(const World& g, const FrameOut& f, int frame) {
  return {
      {"FrameCount", frame},
      {"ScreenState", g.ScreenState},
      {"GameRunning", g.GameRunning},
      {"GameOver", g.GameOver},
      {"Points", g.Points},
      {"Kills", g.Kills},
      {"StonesPlaced", g.StonesPlaced},
      {"ActiveRow", g.ActiveRow},
      {"CountdownStart", g.CountdownStart},
      {"ShakeCountdown", g.ShakeCountdown},
      {"ObjectsInUse", ObjectsInUse(g)},
      {"SoundsPlayed", SoundsPlayed(f)},
  };
}

}  // namespace mx
