/*
 * Turns the command line into an Options value or one error line, and builds the help text. The
 * kOptions table is shared by all steps: ParseOptions looks names up there and learns from the
 * value column whether a value follows, CheckCombination reads the mode column, and UsageText
 * lists the rows. ApplyValue checks and stores one value at a time, while rules between options
 * wait until every argument has been read. The first mistake found ends the parsing.
 */
#include "app/options.h"

#include <charconv>
#include <set>

#include "platform/scaling_names.h"
#include "player/play_strategy.h"

#ifndef MX_VERSION
#define MX_VERSION "1.0"
#endif

namespace mx {

namespace {

using For = OptionInfo::For;

// The value column steers the parser: empty means a switch, a leading [ an optional value,
// anything else a required one. A new row makes a name known and listed, but a value given to it
// is dropped silently until ApplyValue stores it.
constexpr OptionInfo kOptions[] = {
    {"--window", "", For::Play, "play in a window instead of full screen"},
    {"--scale", "N", For::Play,
     "make the window N x 800 x 600 (1 .. 8; default: the largest that fits)"},
    {"--scaling", "MODE", For::Play,
     "sharp: fill, crisp (default); pixel: whole multiples only; smooth: fill, smoothed"},
    {"--fresh", "", For::Play,
     "start with the game's own start values; the kept settings are neither read nor written"},
    {"--record", "FILE", For::Play, "write the played input as an input script"},
    {"--replay", "FILE", For::Play,
     "watch a recording (or any input script) again; Space pauses, + and - change the speed"},
    {"--autoplay", "[NAME]", For::Any,
     "the computer player plays: greedy (default) or lookahead; a mouse press takes over"},
    {"--dir", "DIR", For::Any, "game directory: pictures from DIR/res, winners file DIR/vodid.dat"},
    {"--seed", "S", For::Any, "seed the random generator (0 .. 18446744073709551615)"},
    {"--lang", "LANG", For::Any, "the language of the game's texts: de (German, default) or en"},
    {"--headless", "", For::Headless, "no window and no sound; ticks run back to back"},
    {"--frames", "N", For::Headless, "run the ticks 0 .. N-1, then end"},
    {"--input", "FILE", For::Headless, "replay an input script"},
    {"--dump", "FILE", For::Any, "write the game state as JSON after the last tick"},
    {"--screenshot", "FILE", For::Headless, "write the last picture as an 800 x 600 PNG"},
    {"--trace", "FILE", For::Headless, "write one JSON line per tick"},
    {"--version", "", For::Any, "print the version"},
    {"--help", "", For::Any, "show this text"},
};

constexpr KeyInfo kKeys[] = {
    {"Alt+Enter, F11", "switch between full screen and a window"},
    {"Esc", "what the EXIT button does; on the exit question, NEIN; ends a replay"},
    {"Space", "in a replay: pause and go on"},
    {"+, -", "in a replay: faster, slower (0.25x .. 8x)"},
    {"P", "pause and go on (losing the focus pauses too); on the entry screen a letter"},
    {"A-Z, Enter, Backspace", "on the winners' entry screen: the letters of the name, ENTER, NEU"},
    {"F12", "save a screenshot (PNG) into the screenshot folder"},
};

// Matches the whole name, so --win and --seed=5 are unknown. The pointer stays valid because the
// table is static.
const OptionInfo* Find(const std::string& name) {
  for (const OptionInfo& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

// Accepts the text only if the number uses up all of it and fits T. from_chars skips no blanks and
// takes no plus sign, so 12x, +5 and a leading blank fail, as does 2147483648 for an int32_t.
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
    out.window.seed_given = true;
    return "";
  }
  if (name == "--scale") {
    int scale = 0;
    if (!ParseWhole(value, scale) || scale < 1 || scale > 8)
      return "--scale needs a whole number from 1 to 8, not '" + value + "'";
    out.window.scale = scale;
    return "";
  }
  if (name == "--scaling") {
    const std::optional<Scaling> scaling = ScalingNamed(value);
    if (!scaling) return "--scaling needs sharp, pixel or smooth, not '" + value + "'";
    out.window.scaling = *scaling;
    out.window.scaling_given = true;
    return "";
  }
  if (name == "--lang") {
    out.window.lang_given = true;
    out.headless.lang_given = true;
    out.lang = LanguageFromCode(value);
    if (!out.lang) return "--lang needs de or en, not '" + value + "'";
    return "";
  }
  if (name == "--autoplay") {
    // The strategy is made just to test the name; the options keep the name, not the object.
    if (!MakePlayStrategy(value)) {
      const std::span<const std::string_view> names = PlayStrategyNames();
      std::string known;
      // Joins two names as "a or b" and three as "a, b or c".
      for (size_t i = 0; i < names.size(); ++i)
        known += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
      return "--autoplay needs " + known + ", not '" + value + "'";
    }
    // Stored for both modes, because --headless may still follow.
    out.headless.autoplay = value;
    out.window.autoplay = value;
    return "";
  }
  // The options still left here all take a path, so one test for emptiness covers them, and just
  // one of the names below matches.
  if (value.empty()) return name + (name == "--dir" ? " needs a directory" : " needs a file name");
  if (name == "--input") out.headless.input_path = value;
  if (name == "--dump") out.headless.dump_path = out.window.dump_path = value;
  if (name == "--replay") out.window.replay_path = value;
  if (name == "--screenshot") out.headless.screenshot_path = value;
  if (name == "--trace") out.headless.trace_path = value;
  if (name == "--record") out.window.record_path = value;
  if (name == "--dir") out.dir = value;
  return "";
}

// Options that belong to one mode only.
std::string CheckCombination(const std::set<std::string>& given) {
  bool headless = given.contains("--headless");
  if (headless && !given.contains("--frames")) return "--headless needs --frames N";
  // One source of input at a time.
  for (const auto& [a, b] :
       {std::pair{"--autoplay", "--input"}, std::pair{"--autoplay", "--replay"},
        std::pair{"--record", "--replay"}}) {
    // So --autoplay with --input is refused whichever came first, while --autoplay with --record
    // stays allowed.
    if (given.contains(a) && given.contains(b)) return std::string(a) + " cannot go with " + b;
  }
  // Walks the table and not the command line, so of several misfits the first in table order is
  // named: --trace and --input without --headless report --input. Rows marked Any pass both tests.
  for (const OptionInfo& o : kOptions) {
    if (!given.contains(o.name)) continue;
    if (!headless && o.mode == For::Headless && std::string(o.name) != "--headless")
      return std::string(o.name) + " needs --headless";
    if (headless && o.mode == For::Play) return std::string(o.name) + " cannot go with --headless";
  }
  return "";
}

}  // namespace

std::span<const OptionInfo> OptionTable() {
  return kOptions;
}

std::span<const KeyInfo> KeyTable() {
  return kKeys;
}

std::string VersionText() {
  return std::string("miralux3 ") + MX_VERSION + "\n";
}

std::string UsageText() {
  std::string text =
      "usage: miralux3 [--window] [--scale N] [--scaling sharp|pixel|smooth] [--dir DIR] [--seed "
      "S]\n"
      "                [--fresh]\n"
      "                [--record FILE | --replay FILE] [--autoplay [NAME]] [--dump FILE]\n"
      "                [--lang de|en]\n"
      "       miralux3 --headless --frames N [--dir DIR] [--seed S] [--input FILE] [--dump FILE]\n"
      "                [--screenshot FILE] [--trace FILE] [--autoplay [NAME]] [--lang de|en]\n"
      "       miralux3 --version | --help\n"
      "\n"
      "The mouse alone plays the game. Options:\n";
  for (const OptionInfo& o : kOptions) {
    std::string left = std::string("  ") + o.name + (*o.value ? std::string(" ") + o.value : "");
    // Pads to 21 characters, or by one blank if the left part is already that long, so it never
    // runs into the help: "  --seed S" has 10 characters and gets 11 blanks.
    left.resize(std::max<size_t>(left.size() + 1, 21), ' ');
    text += left + o.help + "\n";
  }
  text += "\nKeys in the window:\n";
  for (const KeyInfo& k : kKeys) {
    std::string left = std::string("  ") + k.key;
    // Here the longer case does occur: "A-Z, Enter, Backspace" with its indent has 23 characters
    // and grows to 24.
    left.resize(std::max<size_t>(left.size() + 1, 21), ' ');
    text += left + k.help + "\n";
  }
  text +=
      "\nFiles: pictures beside the program (res/), else in share/miralux3/res of the install\n"
      "prefix; the winners file in $XDG_DATA_HOME/miralux3/ (~/.local/share/miralux3/);\n"
      "screenshots in $XDG_PICTURES_DIR/miralux3 (~/Pictures/miralux3); the settings in\n"
      "$XDG_CONFIG_HOME/miralux3/settings.json (~/.config/miralux3/). With --dir, and in\n"
      "headless runs, the game directory (DIR, or the working directory) holds res/ and "
      "vodid.dat.\n";
  return text;
}

ParsedOptions ParseOptions(std::span<const std::string> args) {
  ParsedOptions parsed;
  Options& out = parsed.options;
  std::set<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Help and version win at once over whatever follows, even an unknown option, but not over a
    // mistake earlier in the line.
    if (name == "--help" || name == "-h") {
      out.mode = Options::Mode::Help;
      return parsed;
    }
    if (name == "--version") {
      out.mode = Options::Mode::Version;
      return parsed;
    }
    const OptionInfo* info = Find(name);
    if (!info) {
      parsed.error = (name.starts_with("-") ? "unknown option '" : "unexpected argument '") + name +
                     "' (see --help)";
      return parsed;
    }
    // insert gives false for a name already seen. Switches count too, so --window twice is
    // refused.
    if (!given.insert(name).second) {
      parsed.error = name + " given twice";
      return parsed;
    }
    if (name == "--window") out.window.windowed = true;
    if (name == "--fresh") out.fresh = true;
    // A switch ends here; --headless has been noted in given and takes effect after the loop.
    if (!*info->value) continue;
    // In --autoplay --seed 5 the next word starts with two dashes, so the name was left out. Any
    // other next word is taken as the name.
    if (*info->value == '[' && (i + 1 == args.size() || args[i + 1].starts_with("--"))) {
      // Left out, the value is the default strategy.
      parsed.error = ApplyValue(name, std::string(PlayStrategyNames().front()), out);
      if (!parsed.error.empty()) return parsed;
      continue;
    }
    // Two dashes, not one, mark the next option, so --frames -5 still reaches ApplyValue and gets
    // the message about the range.
    if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
      parsed.error = name + " needs a value";
      return parsed;
    }
    parsed.error = ApplyValue(name, args[++i], out);
    if (!parsed.error.empty()) return parsed;
  }
  parsed.error = CheckCombination(given);
  // The mode is set even beside an error, so callers must test error first. Copying the seed after
  // the loop lets --seed stand before or after --headless.
  if (given.contains("--headless")) {
    out.mode = Options::Mode::Headless;
    out.headless.seed = out.seed;
  }
  return parsed;
}

}  // namespace mx
