// What one frame produces: its texts, lights, tile lights and sound cues, and the records of
// them that the dump, the trace and the tests read. Emptied at the start of every game frame;
// after a tick it holds that tick's frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/world.h"

namespace mx {

constexpr int kTextCells = 10000;
constexpr int kMaxLights = 50;
constexpr int kCueSlots = 40;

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

struct LightSource {
  int32_t X = 0;
  int32_t Y = 0;
  double Intensity = 0.0;
};

struct SoundCue {
  bool Flag = false;
  int32_t Pan = 0;
};

// Every PutText call of the current frame.
struct TextPut {
  int x, y, kind, brightness;
  std::string text;  // Windows-1252
};

// One wave started by the sound step of the current frame.
struct SoundPlayed {
  int cue, pan, volume;
};

struct FrameOut {
  TextLayer Text;
  std::array<LightSource, kMaxLights + 1> LightList{};
  int32_t LightCount = 0;
  // Light level of floor tile n, worked out for drawing from this frame's lights.
  std::array<int32_t, kMaxFloorTiles + 1> TileLight{};
  std::array<SoundCue, kCueSlots> SoundCues{};

  std::vector<TextPut> TextsPut;
  std::vector<std::string> SpareTexts;  // buffers of cleared records, for PutText to reuse
  std::vector<SoundPlayed> SoundsPlayed;
};

}  // namespace mx
