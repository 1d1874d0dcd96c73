// The input-script parser, and parse-format-parse giving the same script again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  mx::InputScript script;
  std::string error;
  if (!mx::ParseInputScript(text, "fuzz", script, error)) {
    // One short line: the name, the line number, a reason with quoted words cut.
    if (error.find('\n') != std::string::npos || error.size() > 200) std::abort();
    return 0;
  }
  std::string formatted = script.seed ? "seed " + std::to_string(*script.seed) + "\n" : "";
  for (const mx::InputEvent& event : script.events) formatted += mx::FormatInputEvent(event) + "\n";
  mx::InputScript again;
  if (!mx::ParseInputScript(formatted, "again", again, error)) std::abort();
  if (again.seed != script.seed || again.events.size() != script.events.size()) std::abort();
  for (size_t i = 0; i < script.events.size(); ++i) {
    if (mx::FormatInputEvent(again.events[i]) != mx::FormatInputEvent(script.events[i]))
      std::abort();
  }
  return 0;
}
