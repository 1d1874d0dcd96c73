// Input scripts: the recorded mouse events of a game, one per line, replayed tick by tick.
//
//   # tick event arguments
//   seed 42
//   start type 7 volume 25900 brightness 30000 sound off   (what the game starts with)
//   10 move 400 300
//   200 down left
//   300 down left ctrl
//   201 up left
//   201 click
//   250 escape      (the Esc key: EXIT, or NEIN on the confirmation)
//   700 key A       (a key on the entry screen: A..Z, 0..9, enter, backspace)
//   300 end         (a recording's last line: the game ended before tick 300)
//
// A recording is written as the game goes, so a crash or a kill can leave its last line cut
// short: a last line without its newline that does not read is dropped, with a note.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/start_values.h"
#include "core/input.h"

namespace mx {

struct InputScript {
  std::optional<uint64_t> seed;
  std::optional<StartValues> start;  // from the start line; the game's own without one
  std::vector<InputEvent> events;    // ticks never decrease
  std::optional<int64_t> end_tick;   // from the end line: the recorded game ran the ticks before it
  std::string cut_note;              // empty, or one line saying where the file was cut
};

// A script is a regular file below 64 MB (a recorded hour is about 2 MB); its lines are short.
constexpr uint64_t kMaxScriptBytes = uint64_t(64) << 20;
constexpr size_t kMaxScriptLine = 4096;

// Reads a script. On a malformed line returns false with "FILE:LINE: reason" in `error`.
bool ReadInputScript(const std::string& path, InputScript& out, std::string& error);
bool ParseInputScript(const std::string& text, const std::string& name, InputScript& out,
                      std::string& error);

// One line of the script format, without the newline.
std::string FormatInputEvent(const InputEvent& event);
// The end line of a recording whose game ended before `tick`.
std::string FormatEndLine(int64_t tick);

}  // namespace mx
