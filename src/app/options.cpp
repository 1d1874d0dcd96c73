#include "app/options.h"

#include <charconv>
#include <set>

namespace mx {

const char* const kUsage =
    "usage: miralux3 [--window] [--seed S] [--record FILE]\n"
    "       miralux3 --headless --frames N [--seed S] [--input FILE] [--dump FILE]\n"
    "                [--screenshot FILE] [--trace FILE]\n"
    "\n"
    "  --window           play in an 800 x 600 window instead of full screen\n"
    "  --record FILE      write the played mouse input as an input script\n"
    "  --seed S           seed the random generator (0 .. 18446744073709551615)\n"
    "  --headless         no window and no sound; ticks run back to back\n"
    "  --frames N         run the ticks 0 .. N-1, then end\n"
    "  --input FILE       replay an input script\n"
    "  --dump FILE        write the game state as JSON after the last tick\n"
    "  --screenshot FILE  write the last picture as an 800 x 600 PNG\n"
    "  --trace FILE       write one JSON line per tick\n"
    "  --help             show this text\n";

namespace {

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Fills `out` from one option and its value; returns an empty string or the reason.
std::string ApplyValue(const std::string& name, const std::string& value, Options& out) {
  if (name == "--frames") {
    int32_t frames = 0;
    if (!ParseWhole(value, frames) || frames < 0)
      return "--frames needs a whole number from 0 to 2147483647, not '" + value + "'";
    out.headless.frames = frames;
    return "";
  }
  if (name == "--seed") {
    uint64_t seed = 0;
    if (!ParseWhole(value, seed))
      return "--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'";
    out.seed = seed;
    return "";
  }
  if (value.empty()) return name + " needs a file name";
  if (name == "--input") out.headless.input_path = value;
  if (name == "--dump") out.headless.dump_path = value;
  if (name == "--screenshot") out.headless.screenshot_path = value;
  if (name == "--trace") out.headless.trace_path = value;
  if (name == "--record") out.window.record_path = value;
  return "";
}

bool TakesValue(const std::string& name) {
  static const std::set<std::string> kWithValue = {
      "--frames", "--dump", "--screenshot", "--trace", "--input", "--record", "--seed"};
  return kWithValue.contains(name);
}

// Options that belong to one mode only.
std::string CheckCombination(const std::set<std::string>& given) {
  bool headless = given.contains("--headless");
  if (headless && !given.contains("--frames")) return "--headless needs --frames N";
  for (const char* name : {"--frames", "--input", "--dump", "--screenshot", "--trace"})
    if (!headless && given.contains(name)) return std::string(name) + " needs --headless";
  for (const char* name : {"--window", "--record"})
    if (headless && given.contains(name)) return std::string(name) + " cannot go with --headless";
  return "";
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string> args) {
  ParsedOptions parsed;
  Options& out = parsed.options;
  std::set<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      out.mode = Options::Mode::Help;
      return parsed;
    }
    if (name != "--headless" && name != "--window" && !TakesValue(name)) {
      parsed.error = (name.starts_with("-") ? "unknown option '" : "unexpected argument '") + name +
                     "' (see --help)";
      return parsed;
    }
    if (!given.insert(name).second) {
      parsed.error = name + " given twice";
      return parsed;
    }
    if (name == "--window") out.window.windowed = true;
    if (!TakesValue(name)) continue;
    if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
      parsed.error = name + " needs a value";
      return parsed;
    }
    parsed.error = ApplyValue(name, args[++i], out);
    if (!parsed.error.empty()) return parsed;
  }
  parsed.error = CheckCombination(given);
  if (given.contains("--headless")) {
    out.mode = Options::Mode::Headless;
    out.headless.seed = out.seed;
  }
  return parsed;
}

}  // namespace mx
