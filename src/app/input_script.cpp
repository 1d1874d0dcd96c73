/*
 * Turns the text form of played input into an InputScript and events back into text.
 * ReadInputScript loads a regular file whole, ParseInputScript cuts it into lines, and
 * ParseContentLine sorts these into seed, start, event and end lines. Refusals travel up as reason
 * strings, empty meaning success, and ParseInputScript puts the name and line number before them.
 * A last line without a line end is no error: reading stops before it and cut_note says so.
 * FormatInputEvent and FormatEndLine write the same grammar.
 */
#include "app/input_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace mx {

namespace {

// Whole token as a number of type T; no sign for unsigned types, no blanks, no leftovers.
template <typename T>
std::optional<T> ParseNumber(std::string_view token) {
  T value{};
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  // Leftovers show in ptr: for 12a it stops at the a. Too large a number, such as 3000000000 for
  // int32_t, is reported in ec.
  if (ec != std::errc() || ptr != end || token.empty()) return std::nullopt;
  return value;
}

// A refused word as the error line shows it: never longer than a line should be.
std::string Quoted(std::string_view word) {
  constexpr size_t kShown = 40;
  std::string quoted(1, '\'');
  quoted.append(word.substr(0, std::min(word.size(), kShown)));
  // A word of 40 characters is shown whole; one of 41 shows its first 40, then the dots and its
  // full length.
  if (word.size() <= kShown) return quoted.append(1, '\'');
  quoted.append("...' (");
  quoted.append(std::to_string(word.size()));
  quoted.append(" characters)");
  return quoted;
}

// The words are views into the line, so they hold only as long as the script text does. A run of
// blanks counts as one separator, and a blank line gives no words.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  while (pos < line.size()) {
    size_t start = line.find_first_not_of(" \t\r\f\v", pos);
    if (start == std::string_view::npos) break;
    size_t stop = line.find_first_of(" \t\r\f\v", start);
    if (stop == std::string_view::npos) stop = line.size();
    words.push_back(line.substr(start, stop - start));
    pos = stop;
  }
  return words;
}

std::optional<MouseButton> ParseButton(std::string_view word) {
  if (word == "left") return MouseButton::Left;
  if (word == "right") return MouseButton::Right;
  if (word == "middle") return MouseButton::Middle;
  return std::nullopt;
}

const char* ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return "left";
    case MouseButton::Right:
      return "right";
    case MouseButton::Middle:
      return "middle";
  }
  return "left";
}

// Parses the words after the tick into `event`; returns an empty string or the reason.
std::string ParseEventWords(const std::vector<std::string_view>& words, InputEvent& event) {
  // Needs at least two words, which ParseContentLine has checked. The tick and the event name do
  // not count as arguments: 12 move 3 4 has two.
  std::string_view name = words[1];
  size_t args = words.size() - 2;
  if (name == "move") {
    if (args != 2) return "move needs X and Y";
    auto x = ParseNumber<int32_t>(words[2]);
    auto y = ParseNumber<int32_t>(words[3]);
    if (!x || !y) return "move needs two whole numbers, not " + Quoted(!x ? words[2] : words[3]);
    event.kind = InputEvent::Kind::Move;
    event.x = *x;
    event.y = *y;
    return "";
  }
  if (name == "down" || name == "up") {
    if (args < 1 || args > 2) return std::string(name) + " needs a button and optionally ctrl";
    auto button = ParseButton(words[2]);
    if (!button) return "unknown button " + Quoted(words[2]) + " (left, right or middle)";
    if (args == 2 && words[3] != "ctrl") return "expected ctrl, not " + Quoted(words[3]);
    event.kind = name == "down" ? InputEvent::Kind::Down : InputEvent::Kind::Up;
    event.button = *button;
    event.ctrl = args == 2;
    return "";
  }
  if (name == "click") {
    if (args != 0) return "click takes no arguments";
    event.kind = InputEvent::Kind::Click;
    return "";
  }
  if (name == "escape") {
    if (args != 0) return "escape takes no arguments";
    event.kind = InputEvent::Kind::Escape;
    return "";
  }
  if (name == "key") {
    if (args != 1) return "key needs one key: A..Z, 0..9, enter or backspace";
    const std::string_view key = words[2];
    if (key == "enter") {
      event.key = kEnterKey;
    } else if (key == "backspace") {
      event.key = kBackspaceKey;
    } else if (key.size() == 1 && IsTypedKey(key[0])) {
      event.key = key[0];
    } else {
      return "unknown key " + Quoted(key) + " (A..Z, 0..9, enter or backspace)";
    }
    event.kind = InputEvent::Kind::Key;
    return "";
  }
  return "unknown event " + Quoted(name);
}

// One line that holds more than a comment. Returns an empty string or the reason.
std::string ParseContentLine(const std::vector<std::string_view>& words, bool first_content,
                             InputScript& out) {
  // Comes before the other checks, so a seed or start line after the end is refused as well;
  // comments and blank lines do not get here.
  if (out.end_tick) return "nothing may follow the end line";
  if (words[0] == "seed") {
    // First means the first line with content; blank lines and comments may stand above it.
    if (!first_content) return "seed is allowed only on the first line";
    if (words.size() != 2) return "seed needs exactly one number";
    auto seed = ParseNumber<uint64_t>(words[1]);
    if (!seed) return "seed must be a whole number from 0 to 18446744073709551615";
    out.seed = *seed;
    return "";
  }
  if (words[0] == "start") {
    if (out.start) return "only one start line is allowed";
    if (!out.events.empty()) return "the start line must come before the first event";
    StartValues start;
    const std::vector<std::string_view> pairs(words.begin() + 1, words.end());
    std::string reason = ParseStartWords(pairs, start);
    // Stored only on success, so a refused start line leaves out.start empty.
    if (reason.empty()) out.start = start;
    return reason;
  }
  auto tick = ParseNumber<int32_t>(words[0]);
  if (!tick || *tick < 0) return "expected a tick (a whole number from 0 to 2147483647) or seed";
  // Equal ticks are allowed and keep their order in the file: 5, 5, 7 passes, 7, 5 does not. The
  // end line goes through this test too, so it cannot lie before the last event.
  if (!out.events.empty() && *tick < out.events.back().tick)
    return "ticks must not decrease (tick " + std::to_string(*tick) + " comes after tick " +
           std::to_string(out.events.back().tick) + ")";
  if (words.size() < 2) return "missing event after the tick";
  if (words[1] == "end") {
    if (words.size() != 2) return "end takes no arguments";
    out.end_tick = *tick;
    return "";
  }
  InputEvent event;
  event.tick = *tick;
  std::string reason = ParseEventWords(words, event);
  if (reason.empty()) out.events.push_back(event);
  return reason;
}

}  // namespace

bool ParseInputScript(const std::string& text, const std::string& name, InputScript& out,
                      std::string& error) {
  // Drops whatever out held before. After an error it still holds the lines accepted up to there,
  // so the caller must go by the return value.
  out = InputScript{};
  std::string_view rest = text;
  int line_number = 0;
  bool seen_content = false;
  while (!rest.empty()) {
    // A line ends with LF, CR LF or a lone CR.
    const size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    const bool unterminated = end == std::string_view::npos;
    if (unterminated) {
      rest = {};
    } else {
      // CR LF is skipped as one line end; taken as two it would add an empty line and shift the
      // line numbers in the errors. A lone CR at the very end of the text compares unequal and is
      // skipped alone.
      const size_t skip = rest.compare(end, 2, "\r\n") == 0 ? 2 : 1;
      rest = rest.substr(end + skip);
    }
    ++line_number;
    const std::string where = name + ":" + std::to_string(line_number) + ": ";
    // Measured before the comment is cut off, so a long comment counts too. Without a line end the
    // overlong line is taken as a cut one, and reading ends with success.
    if (line.size() > kMaxScriptLine) {
      if (unterminated) {
        out.cut_note =
            where + "the file ends in the middle of this line; read up to the line before";
        return true;
      }
      error = where + "line longer than " + std::to_string(kMaxScriptLine) + " characters";
      return false;
    }
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words = SplitWords(line);
    // Tested before the missing line end, so a last line holding only a comment or blanks is
    // accepted without one and leaves no cut note.
    if (words.empty()) continue;
    if (unterminated) {
      // Written up to a kill, a crash or a full disk: even a line that reads may be the start of
      // a longer one ("seed 4" of "seed 42"), so only the whole lines before it count.
      out.cut_note =
          where +
          "the file ends in the middle of this line (no line end); read up to the line before";
      return true;
    }
    const std::string reason = ParseContentLine(words, !seen_content, out);
    seen_content = true;
    if (reason.empty()) continue;
    error = where + reason;
    return false;
  }
  return true;
}

bool ReadInputScript(const std::string& path, InputScript& out, std::string& error) {
  // Not blocking, so a FIFO is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": cannot read the input script (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = path + ": the input script is not a regular file";
    return false;
  }
  // Checked before the buffer below is allocated at the file's size.
  if (static_cast<uint64_t>(st.st_size) > kMaxScriptBytes) {
    ::close(fd);
    error = path + ": the input script is too large: " + std::to_string(st.st_size) +
            " bytes (at most " + std::to_string(kMaxScriptBytes) + ")";
    return false;
  }
  std::string text(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  int reason = 0;
  // Reads at most the size fstat gave, so a file that grows meanwhile is cut there, and the parser
  // treats a line cut in the middle as unfinished. An interrupted read is tried again; a read of
  // zero means the end came early and leaves reason at 0.
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) reason = errno;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (reason != 0) {
    error = path + ": cannot read the input script (" + std::strerror(reason) + ")";
    return false;
  }
  text.resize(got);  // a file that shrank meanwhile is read as far as it goes
  return ParseInputScript(text, path, out, error);
}

// Writes what ParseEventWords reads back, so the two must change together: a Down of the left
// button with ctrl at tick 12 becomes 12 down left ctrl.
std::string FormatInputEvent(const InputEvent& event) {
  std::string line = std::to_string(event.tick);
  switch (event.kind) {
    case InputEvent::Kind::Move:
      return line + " move " + std::to_string(event.x) + " " + std::to_string(event.y);
    case InputEvent::Kind::Down:
    case InputEvent::Kind::Up:
      line += event.kind == InputEvent::Kind::Down ? " down " : " up ";
      line += ButtonName(event.button);
      return event.ctrl ? line + " ctrl" : line;
    case InputEvent::Kind::Click:
      return line + " click";
    case InputEvent::Kind::Escape:
      return line + " escape";
    case InputEvent::Kind::Key:
      if (event.key == kEnterKey) return line + " key enter";
      if (event.key == kBackspaceKey) return line + " key backspace";
      return line + " key " + std::string(1, event.key);
  }
  return line;
}

std::string FormatEndLine(int64_t tick) {
  return std::to_string(tick) + " end";
}

}  // namespace mx
