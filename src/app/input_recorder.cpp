/*
 * Writes a game's input to a text file in the script format: a seed line on opening, a line per
 * event, and an end line on closing. Event lines may wait in the stream's buffer until Flush,
 * which does nothing when no line was added since the last one.
 */
#include "app/input_recorder.h"

#include <cerrno>
#include <cstring>

#include "app/input_script.h"

namespace mx {

bool InputRecorder::Open(const std::string& path, uint64_t seed, std::string& error) {
  path_ = path;
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  out_ << "seed " << seed << '\n';
  out_.flush();
  if (!out_) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  return true;
}

void InputRecorder::Write(const InputEvent& event) {
  if (!out_.is_open()) return;
  out_ << FormatInputEvent(event) << '\n';
  pending_ = true;
}

void InputRecorder::Flush() {
  if (!pending_) return;
  out_.flush();
  pending_ = false;
}

bool InputRecorder::Close(int64_t end_tick, std::string& error) {
  if (!out_.is_open()) return true;
  out_ << FormatEndLine(end_tick) << '\n';
  out_.close();
  // Stream errors stick, so a write that failed earlier in the game is reported here too.
  if (out_.fail()) {
    error = path_ + ": the recording is incomplete: a line could not be written";
    return false;
  }
  return true;
}

}  // namespace mx
