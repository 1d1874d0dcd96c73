// The command line: playing in a window, or a headless run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/headless_runner.h"
#include "app/window_loop.h"

namespace mx {

struct Options {
  enum class Mode { Play, Headless, Help };
  Mode mode = Mode::Play;
  HeadlessOptions headless;  // the seed of a headless run is headless.seed
  WindowOptions window;
  std::optional<uint64_t> seed;  // for playing
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

// `args` without the program name.
ParsedOptions ParseOptions(std::span<const std::string> args);

extern const char* const kUsage;

}  // namespace mx
