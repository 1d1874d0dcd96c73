// The whole state of one run of the game, as one value.
//
// Tables are indexed from 1 as the game counts them; element 0 is unused so the code reads like
// the rules it follows. A test makes a fresh Game, sets the few fields its case needs and runs
// ticks. Nothing in here touches SDL or reads the clock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/random.h"
#include "platform/surface.h"

namespace mx {

constexpr int kSlotCount = 900;
constexpr int kTextCells = 10000;
constexpr int kMaxFloorTiles = 1100;
constexpr int kMaxLights = 50;
constexpr int kCueSlots = 40;
constexpr int kFloatingTexts = 50;
constexpr int kStorageRows = 14;
constexpr int kGameTypes = 8;
constexpr int kPlaces = 5;

// Slots hold objects as parallel arrays; objects refer to each other by slot number only.
struct ObjectTable {
  template <typename T>
  using PerSlot = std::array<T, kSlotCount + 1>;

  PerSlot<int16_t> InUse{};
  PerSlot<int16_t> BitmapGroup{};
  PerSlot<int16_t> BitmapIndex{};
  PerSlot<int16_t> Variant{};
  PerSlot<int16_t> PosX{};
  PerSlot<int16_t> PosY{};
  PerSlot<int16_t> Depth{};
  PerSlot<int16_t> State{};
  PerSlot<int16_t> Width{};
  PerSlot<int16_t> Height{};
  PerSlot<int16_t> HalfWidth{};
  PerSlot<int16_t> HalfHeight{};
  PerSlot<int16_t> SrcLeft{};
  PerSlot<int16_t> SrcRight{};
  PerSlot<int16_t> SrcTop{};
  PerSlot<int16_t> SrcBottom{};
  PerSlot<int16_t> HeldStone{};
  PerSlot<int32_t> Tag{};
  PerSlot<int32_t> HeldColour{};
  PerSlot<int32_t> Mark{};
  // Neighbours[s][d], d = 1 below, 2 below-left, 3 above-left, 4 above, 5 above-right,
  // 6 below-right; 0 = none.
  PerSlot<std::array<int32_t, 7>> Neighbours{};
};

// Glyph cells of one frame. CellGlyph -1 marks an empty cell.
struct TextLayer {
  template <typename T>
  using PerCell = std::array<T, kTextCells + 1>;

  TextLayer() { CellGlyph.fill(-1); }

  int32_t TextCount = 0;
  PerCell<int16_t> CellGlyph;
  PerCell<int16_t> CellX{};
  PerCell<int16_t> CellY{};
  PerCell<int16_t> CellKind{};
  PerCell<int16_t> CellBright{};
};

struct FloorTile {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Light = 0;
  int32_t Kind = 0;
};

struct LightSource {
  int32_t X = 0;
  int32_t Y = 0;
  double Intensity = 0.0;
};

struct SoundCue {
  bool Flag = false;
  int32_t Pan = 0;
};

struct FloatingText {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t FontKind = 0;
  int16_t Timer = 0;
  std::string Text;
};

// Every PutText call of the current frame, for the dump and for tests.
struct TextPut {
  int x, y, kind, brightness;
  std::string text;  // Windows-1252
};

// One wave started by the sound step of the current frame.
struct SoundPlayed {
  int cue, pan, volume;
};

struct ScoreTable {
  std::array<std::array<std::string, kPlaces + 1>, kGameTypes + 1> WinnerName{};
  std::array<std::array<int32_t, kPlaces + 1>, kGameTypes + 1> WinnerPoints{};
};

// The pictures loaded at the loading tick. Font surfaces are indexed by font kind (1..7; 5 is
// unused); object bitmaps by [BitmapGroup][BitmapIndex].
struct Assets {
  std::array<Surface, 8> Fonts;
  Surface FloorBitmap;
  std::array<std::array<Surface, 21>, 12> BitmapTable;
  bool Loaded = false;
};

struct Game {
  // Frame loop and input.
  int32_t FrameCount = 0;
  int32_t ScreenWidth = 800;
  int32_t ScreenHeight = 600;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  bool LeftDown = false;
  bool RightDown = false;
  bool Clicked = false;
  bool SoundOn = false;
  bool QuitRequested = false;
  bool TimerEnabled = true;  // the frame timer; off only inside the loading tick and after quitting

  // Settings of the run, not stored.
  int32_t Volume = 0;
  int32_t Brightness = 0;

  // Screens.
  int32_t ScreenState = 0;
  int32_t GameType = 0;
  bool ConfirmOpen = false;

  // Objects.
  ObjectTable Objects;
  int32_t BoardEnd = 0;
  int32_t SpawnCursor = 0;
  int32_t PlaceCursor = 0;

  // Text, floor, lights, shake, sound.
  TextLayer Text;
  std::array<FloorTile, kMaxFloorTiles + 1> FloorTiles{};
  int32_t FloorTileCount = 0;
  int32_t FloorTilesDrawn = 0;
  std::array<LightSource, kMaxLights + 1> LightList{};
  int32_t LightCount = 0;
  int32_t ShakeCountdown = 0;
  int32_t ShakePrevious = 0;
  double ShakePhase = 0.0;
  std::array<SoundCue, kCueSlots> SoundCues{};

  // The running game.
  std::array<std::array<int32_t, 4>, kStorageRows + 1> Storage{};
  std::array<int32_t, kStorageRows + 1> RowCountdown{};
  int16_t ActiveRow = 0;
  int32_t CountdownStart = 0;
  int32_t ShrinkTimer = 0;
  std::array<bool, 14> BonusGiven{};
  std::array<int32_t, 4> Carried{};
  int32_t StonesPlaced = 0;
  int32_t Points = 0;
  int32_t Kills = 0;
  int16_t GroupCount = 0;
  bool GameRunning = false;
  bool GameOver = false;
  std::array<FloatingText, kFloatingTexts + 1> FloatingTexts{};

  // Winners and their entry.
  ScoreTable Scores;
  int32_t EntryPlace = 0;
  bool EntryPlaceFixed = false;
  std::string EntryName;
  int16_t EntryNameLength = 0;

  // Randomness: seeded by the start-up step from Seed, which the runner resolves beforehand
  // (from --seed, the input script, or the clock), so a tick never reads the clock.
  uint64_t Seed = 0;
  Rng Random;

  // Where the run reads and writes its files (relative to the game directory by default).
  std::string ResourceDir = "res";
  std::string ScoreFilePath = "vodid.dat";

  // Per-frame records for the dump, the trace and the tests.
  std::vector<TextPut> TextsPut;
  std::vector<SoundPlayed> SoundsPlayed;

  Assets Pictures;
};

}  // namespace mx
