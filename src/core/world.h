// The game itself, as one copyable value: everything a saved game would hold and nothing else
// (no pictures, no paths, nothing one frame produces). A look-ahead copies it, a test makes a
// fresh one and sets the few fields its case needs.
//
// Tables are indexed from 1 as the game counts them; element 0 is unused so the code reads like
// the rules it follows. Nothing in here touches SDL, a file or the clock.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/random.h"
#include "core/texts.h"
#include "platform/screen_size.h"

namespace mx {

constexpr int kSlotCount = 900;
constexpr int kMaxFloorTiles = 1100;
constexpr int kFloatingTexts = 50;
constexpr int kStorageRows = 14;
constexpr int kGameTypes = 8;
constexpr int kPlaces = 5;
constexpr size_t kMaxTypedKeys = 16;  // keys kept for one frame

// The six neighbours of a board field, as Neighbours counts them.
enum Direction : int {
  kBelow = 1,
  kBelowLeft = 2,
  kAboveLeft = 3,
  kAbove = 4,
  kAboveRight = 5,
  kBelowRight = 6,
};
constexpr int kDirections = 6;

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
  // Neighbours[s][d] for the six directions below; 0 = none.
  PerSlot<std::array<int32_t, kDirections + 1>> Neighbours{};
};

// Where a floor tile lies and which pattern it shows; its light belongs to the frame.
struct FloorTile {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Kind = 0;
};

struct FloatingText {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t FontKind = 0;
  int16_t Timer = 0;
  std::string Text;
};

struct ScoreTable {
  std::array<std::array<std::string, kPlaces + 1>, kGameTypes + 1> WinnerName{};
  std::array<std::array<int32_t, kPlaces + 1>, kGameTypes + 1> WinnerPoints{};
};

// The tick that loads the pictures and starts the game; earlier ticks only show black.
constexpr int kLoadingTick = 10;

struct World {
  // Frame loop and input.
  int32_t FrameCount = 0;
  int32_t ScreenWidth = kScreenWidth;
  int32_t ScreenHeight = kScreenHeight;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  bool LeftDown = false;
  bool RightDown = false;
  bool Clicked = false;
  bool SoundOn = false;
  bool QuitRequested = false;
  // The Esc key since the last game frame, used up by it (not in the dump: never seen between
  // ticks once a frame has run).
  bool EscapePressed = false;
  // The keys typed since the last game frame, in order, used up by it (not in the dump either).
  std::string TypedKeys;
  // The storage row exchanged with during the current press, 0 for none: one exchange per press
  // (not in the dump, whose keys stay as they are).
  int32_t ExchangedRow = 0;

  // Settings of the run, not stored.
  int32_t Volume = 0;
  int32_t Brightness = 0;
  // The language every text is put in; German unless a player chose another (not in the dump:
  // it changes no rule, only the words).
  Language Lang = Language::kGerman;
  // Played on the web page: the info screen speaks of what the page offers (not in the dump, like
  // the language; a script replayed on the page keeps the desktop's words).
  bool OnPage = false;

  // Screens.
  int32_t ScreenState = 0;
  int32_t GameType = 0;
  bool ConfirmOpen = false;

  // Objects.
  ObjectTable Objects;
  int32_t BoardEnd = 0;
  int32_t SpawnCursor = 0;
  int32_t PlaceCursor = 0;

  // Floor and shake.
  std::array<FloorTile, kMaxFloorTiles + 1> FloorTiles{};
  int32_t FloorTileCount = 0;
  int32_t FloorTilesDrawn = 0;
  int32_t ShakeCountdown = 0;
  int32_t ShakePrevious = 0;
  double ShakePhase = 0.0;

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
  // The letters typed so far; the "-" an empty name is stored as is none.
  int EntryNameLength() const {
    int letters = 0;
    for (const char c : EntryName) letters += c >= 'A' && c <= 'Z' ? 1 : 0;
    return letters;
  }

  // Seeded by the start-up step, so a tick never reads the clock.
  Rng Random;
};

}  // namespace mx
