// The headless runner: ticks back to back without a window or sound device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/frame_driver.h"

namespace mx {

struct HeadlessOptions {
  int64_t frames = 0;
  std::optional<uint64_t> seed;
  std::optional<std::string> input_path;
  std::optional<std::string> dump_path;
  std::optional<std::string> screenshot_path;
  std::optional<std::string> trace_path;
  std::optional<std::string> autoplay;  // the computer player's strategy, when it plays
  bool lang_given = false;              // --lang: wins over the script's start line
};

// Runs the ticks on `run` (its settings say where the files are; the seed is resolved here);
// returns the process exit status, printing one line to stderr on failure.
int RunHeadless(GameRun& run, const HeadlessOptions& options);

}  // namespace mx
