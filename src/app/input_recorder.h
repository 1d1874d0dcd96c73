// Writes the played input as an input script, so a game played in the window replays headless.
// Each tick's lines reach the file at the end of the tick, so a killed game leaves its recording
// whole up to its last tick (or cut in its last line). A write that fails is told at once; the
// game goes on, and the run ends with status 1.
#pragma once

#include <cstdint>
#include <string>

#include "app/start_values.h"
#include "files/file_seam.h"
#include "platform/input_event.h"

namespace mx {

class InputRecorder {
 public:
  explicit InputRecorder(FileSeam& files = RealFiles()) : files_(files) {}
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Creates (or empties) the file and writes the seed line, and the start line when the game
  // starts with other values than its own; a target that is not a regular file is refused. On
  // failure returns false with a reason.
  bool Open(const std::string& path, uint64_t seed, const StartValues& start, std::string& error);
  bool Open(const std::string& path, uint64_t seed, std::string& error) {
    return Open(path, seed, StartValues{}, error);
  }
  bool is_open() const { return fd_ >= 0; }
  // One line per event; the event's tick is the tick it replays before.
  void Write(const InputEvent& event);
  // Pushes the lines written so far to the file. Returns false, with one line in `error`, the
  // first time a write fails; the recording stops there.
  bool Flush(std::string& error);
  // Ends the file with the end line (the game ended before tick `end_tick`) and closes it; false
  // with a reason when a line could not be written or the file not closed.
  bool Close(int64_t end_tick, std::string& error);
  // A write or the close failed at some point.
  bool failed() const { return failed_; }

 private:
  bool Push(std::string& error);

  FileSeam& files_;
  std::string path_;
  std::string buffer_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace mx
