// Writes the played input as an input script, so a game played in the window replays headless.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/input_event.h"

namespace mx {

class InputRecorder {
 public:
  // Creates the file and writes the seed line; on failure returns false with a reason.
  bool Open(const std::string& path, uint64_t seed, std::string& error);
  bool is_open() const { return out_.is_open(); }
  // One line per event; the event's tick is the tick it replays before.
  void Write(const InputEvent& event);
  // Pushes the lines written so far to the file, so a recording survives a crash.
  void Flush();
  // Ends the file with the end line (the game ended before tick `end_tick`); false with a reason
  // when some line could not be written.
  bool Close(int64_t end_tick, std::string& error);

 private:
  std::string path_;
  std::ofstream out_;
  bool pending_ = false;
};

}  // namespace mx
