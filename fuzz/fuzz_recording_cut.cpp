// A recording cut at any byte, as a kill, a crash or a full disk leaves it, reads as its whole
// lines and says where it was cut; nothing of the cut line is taken at another meaning.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/input_script.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The events, seed and end that a parse of `text` cut after `cut` bytes must give, from the
// whole parse: only lines whose line end lies within the cut.
void CheckCut(const std::string& text, const mx::InputScript& whole, size_t cut) {
  const std::string prefix = text.substr(0, cut);
  mx::InputScript part;
  std::string error;
  Check(mx::ParseInputScript(prefix, "cut", part, error));
  // The whole lines of the prefix, and what they hold.
  size_t whole_end = prefix.find_last_of("\r\n");
  const std::string lines = whole_end == std::string::npos ? "" : prefix.substr(0, whole_end + 1);
  mx::InputScript expected;
  Check(mx::ParseInputScript(lines, "cut", expected, error));
  Check(expected.cut_note.empty());
  Check(part.seed == expected.seed && part.end_tick == expected.end_tick);
  Check(part.events.size() == expected.events.size());
  Check(part.events.size() <= whole.events.size());
  for (size_t i = 0; i < part.events.size(); ++i) {
    Check(mx::FormatInputEvent(part.events[i]) == mx::FormatInputEvent(expected.events[i]));
    Check(mx::FormatInputEvent(part.events[i]) == mx::FormatInputEvent(whole.events[i]));
  }
  // A note exactly when a line with something on it was cut, one line naming its number.
  std::string rest = prefix.substr(lines.size());
  rest = rest.substr(0, rest.find('#'));
  const bool content = rest.find_first_not_of(" \t\f\v") != std::string::npos;
  Check(part.cut_note.empty() != content);
  if (content) {
    int line = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == '\n' || (lines[i] == '\r' && (i + 1 == lines.size() || lines[i + 1] != '\n')))
        ++line;
    }
    Check(part.cut_note.rfind("cut:" + std::to_string(line) + ": ", 0) == 0);
    Check(part.cut_note.find('\n') == std::string::npos);
  }
}

// A recording as the game writes it, made from the bytes.
std::string Recording(const uint8_t* data, size_t size) {
  std::string text;
  uint64_t seed = 0;
  for (size_t i = 0; i < 8 && i < size; ++i) seed = seed << 8 | data[i];
  text += "seed " + std::to_string(seed) + "\n";
  int32_t tick = 0;
  for (size_t i = 8; i + 3 < size; i += 4) {
    mx::InputEvent e;
    tick += data[i] % 4;
    e.tick = tick;
    switch (data[i + 1] % 5) {
      case 0:
        e.kind = mx::InputEvent::Kind::Move;
        e.x = int8_t(data[i + 2]) * 7;
        e.y = int8_t(data[i + 3]) * 5;
        break;
      case 1:
      case 2:
        e.kind = data[i + 1] % 5 == 1 ? mx::InputEvent::Kind::Down : mx::InputEvent::Kind::Up;
        e.button = static_cast<mx::MouseButton>(data[i + 2] % 3);
        e.ctrl = data[i + 3] % 2 == 1;
        break;
      case 3:
        e.kind = mx::InputEvent::Kind::Click;
        break;
      default:
        e.kind = mx::InputEvent::Kind::Escape;
        break;
    }
    text += mx::FormatInputEvent(e) + "\n";
  }
  if (size % 2 == 1) text += mx::FormatEndLine(tick + 1) + "\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The cut falls where the last two bytes say.
  const size_t where = size >= 2 ? size_t(data[size - 1]) << 8 | data[size - 2] : 0;
  const std::string recorded = Recording(data, size);
  mx::InputScript whole;
  std::string error;
  Check(mx::ParseInputScript(recorded, "cut", whole, error) && whole.cut_note.empty());
  CheckCut(recorded, whole, where % (recorded.size() + 1));
  // Any text that reads whole reads cut too, as its whole lines.
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (mx::ParseInputScript(text, "cut", whole, error) && whole.cut_note.empty())
    CheckCut(text, whole, where % (text.size() + 1));
  return 0;
}
