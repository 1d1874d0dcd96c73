// The command line: playing in a window, or a headless run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/window_loop.h"
#include "core/texts.h"

namespace mx {

struct Options {
  enum class Mode { Play, Headless, Help, Version };
  Mode mode = Mode::Play;
  HeadlessOptions headless;  // the seed of a headless run is headless.seed
  WindowOptions window;
  std::optional<uint64_t> seed;    // for playing
  std::optional<std::string> dir;  // --dir: the game directory (pictures and winners file)
  std::optional<Language> lang;    // --lang: the language of every text; German unless given
  bool fresh = false;              // --fresh: the kept settings are left alone
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

// `args` without the program name.
ParsedOptions ParseOptions(std::span<const std::string> args);

// Every option the command line knows, as --help lists it.
struct OptionInfo {
  const char* name;
  const char* value;  // the value's name, empty for a switch
  enum class For { Any, Play, Headless } mode;
  const char* help;
};
std::span<const OptionInfo> OptionTable();

// Every key the window listens to, as --help and the README list them.
struct KeyInfo {
  const char* key;
  const char* help;
};
std::span<const KeyInfo> KeyTable();

// The --help text, made from the two tables.
std::string UsageText();
// The --version line.
std::string VersionText();

}  // namespace mx
