/*
 * Hands argument lists to ParseOptions and checks what comes back: an empty error with the options
 * filled in, or a single line that names the trouble. The result has a common part (mode, seed,
 * folder, language) and separate window and headless parts, and the tests look into the part that
 * belongs to the mode. Larger groups of cases stand in tables walked by a loop, with the command
 * line traced so that a failure shows which one it was. Other tests compare the option and key
 * tables with the usage text and the README, so that an entry missing there is noticed.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace mx {
namespace {

using Mode = Options::Mode;

// frames is compared only for headless lines; in the other modes the number in the table has no
// effect on the test.
struct GoodLine {
  std::vector<std::string> args;
  Mode mode;
  int64_t frames;
  std::optional<uint64_t> seed;
  bool windowed;
};

TEST(Options, AcceptsGoodCommandLines) {
  // The cases touch the ends of the ranges: seeds from 0 to 2^64 - 1 and frames from 0 to 2^31 -
  // 1. A seed of 0 is a given seed and differs from none. Order does not matter, and --help is
  // accepted beside --frames even without --headless, which would otherwise be refused.
  const std::vector<GoodLine> cases = {
      {{}, Mode::Play, 0, std::nullopt, false},
      {{"--window", "--seed", "7"}, Mode::Play, 0, 7, true},
      {{"--seed", "18446744073709551615", "--record", "r.txt"},
       Mode::Play,
       0,
       18446744073709551615ull,
       false},
      {{"--headless", "--frames", "11"}, Mode::Headless, 11, std::nullopt, false},
      {{"--frames", "0", "--headless", "--seed", "0"}, Mode::Headless, 0, 0, false},
      {{"--headless", "--frames", "2147483647", "--input", "i", "--dump", "d", "--screenshot", "s",
        "--trace", "t"},
       Mode::Headless,
       2147483647,
       std::nullopt,
       false},
      {{"--help"}, Mode::Help, 0, std::nullopt, false},
      {{"--frames", "3", "--help"}, Mode::Help, 3, std::nullopt, false},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ParsedOptions parsed = ParseOptions(c.args);
    // Stops the test here, since the options of a refused line are not worth comparing.
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.window.windowed, c.windowed);
    // The headless part carries its own copy of the seed, which must agree with the common one and
    // stay empty when none was given.
    if (c.mode == Mode::Headless) {
      EXPECT_EQ(o.headless.frames, c.frames);
      EXPECT_EQ(o.headless.seed, c.seed);
    }
  }
}

TEST(Options, KeepsTheFileNames) {
  // Each path is different, so two fields filled the wrong way round would be seen.
  const std::vector<std::string> headless = {"--headless", "--frames", "1",      "--input",
                                             "in.txt",     "--dump",   "d.json", "--screenshot",
                                             "s.png",      "--trace",  "t.jsonl"};
  Options o = ParseOptions(headless).options;
  EXPECT_EQ(o.headless.input_path, "in.txt");
  EXPECT_EQ(o.headless.dump_path, "d.json");
  EXPECT_EQ(o.headless.screenshot_path, "s.png");
  EXPECT_EQ(o.headless.trace_path, "t.jsonl");
  const std::vector<std::string> play = {"--record", "rec.txt"};
  EXPECT_EQ(ParseOptions(play).options.window.record_path, "rec.txt");
}

struct BadLine {
  std::vector<std::string> args;
  // Looked for as a plain part of the message: the option at fault, the value that was refused, or
  // the option that is needed but absent.
  const char* mentions;  // the message must name this
};

TEST(Options, RejectsBadCommandLinesWithOneLine) {
  // Numbers just past the ranges are here: 2147483648 frames and a seed of 2^64. An option without
  // its value must not swallow the next one, so "--frames --dump d" complains about --frames.
  // Repeating an option is refused even with the same meaning, and so are pairs that exclude each
  // other, such as --autoplay with --replay.
  const std::vector<BadLine> cases = {
      {{"--fast"}, "--fast"},
      {{"game.dat"}, "game.dat"},
      {{"--headless"}, "--frames"},
      {{"--frames", "10"}, "--headless"},
      {{"--input", "i.txt"}, "--headless"},
      {{"--screenshot", "s.png"}, "--headless"},
      {{"--trace", "t.jsonl"}, "--headless"},
      {{"--headless", "--frames", "1", "--window"}, "--window"},
      {{"--headless", "--frames", "1", "--record", "r"}, "--record"},
      {{"--headless", "--frames"}, "--frames"},
      {{"--headless", "--frames", "--dump", "d"}, "--frames"},
      {{"--headless", "--frames", "ten"}, "ten"},
      {{"--headless", "--frames", "-1"}, "-1"},
      {{"--headless", "--frames", "2147483648"}, "2147483648"},
      {{"--headless", "--frames", "1e3"}, "1e3"},
      {{"--seed", "-3"}, "-3"},
      {{"--seed", "18446744073709551616"}, "18446744073709551616"},
      {{"--seed", ""}, "--seed"},
      {{"--seed"}, "--seed"},
      {{"--headless", "--frames", "1", "--dump", ""}, "--dump"},
      {{"--seed", "1", "--seed", "2"}, "--seed"},
      {{"--headless", "--headless", "--frames", "1"}, "--headless"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "9"}, "9"},
      {{"--scale", "two"}, "two"},
      {{"--scaling", "blurry"}, "blurry"},
      {{"--scaling"}, "--scaling"},
      {{"--dir", ""}, "--dir"},
      {{"--headless", "--frames", "1", "--scale", "2"}, "--scale"},
      {{"--headless", "--frames", "1", "--scaling", "smooth"}, "--scaling"},
      {{"--autoplay", "clever"}, "greedy or lookahead"},
      {{"--autoplay", "--autoplay"}, "twice"},
      {{"--headless", "--frames", "1", "--autoplay", "--input", "i"}, "--input"},
      {{"--autoplay", "--replay", "r"}, "--replay"},
      {{"--record", "r", "--replay", "p"}, "--record"},
      {{"--replay"}, "--replay"},
      {{"--headless", "--frames", "1", "--replay", "r"}, "--replay"},
      {{"--lang", "fr"}, "de or en"},
      {{"--lang"}, "--lang"},
      {{"--lang", "en", "--lang", "de"}, "twice"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    // The message is meant to be printed as one line, so it holds no line break, not even at its
    // end.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

// --autoplay takes its strategy or, left out, the first one; a replay, the dump and the computer
// player reach the window as they reach a headless run.
TEST(Options, ReadsAutoplayReplayAndDump) {
  // An empty optional means the window part must hold nothing for that option, so a value that
  // slips in unasked fails the test too.
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> autoplay, replay, dump;
    bool seed_given;
  };
  // The strategy may be left out even when another option follows: in "--autoplay --window" the
  // second word is not taken for a strategy. seed_given records that --seed was on the line, which
  // the replay case with seed 4 checks.
  const std::vector<Case> cases = {
      {{"--autoplay"}, "greedy", std::nullopt, std::nullopt, false},
      {{"--autoplay", "--window"}, "greedy", std::nullopt, std::nullopt, false},
      {{"--autoplay", "lookahead", "--dump", "d"}, "lookahead", std::nullopt, "d", false},
      {{"--replay", "r.txt", "--seed", "4", "--dump", "d"}, std::nullopt, "r.txt", "d", true},
      {{"--window", "--replay", "r.txt"}, std::nullopt, "r.txt", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.mode, Mode::Play);
    EXPECT_EQ(parsed.options.window.autoplay, c.autoplay);
    EXPECT_EQ(parsed.options.window.replay_path, c.replay);
    EXPECT_EQ(parsed.options.window.dump_path, c.dump);
    EXPECT_EQ(parsed.options.window.seed_given, c.seed_given);
  }
  // --autoplay stands in the middle without a strategy, so it must fall back to greedy and still
  // leave "--seed 3" to be read as an option of its own.
  const std::vector<std::string> headless = {"--headless", "--frames", "5",      "--autoplay",
                                             "--seed",     "3",        "--dump", "d"};
  const ParsedOptions parsed = ParseOptions(headless);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.headless.autoplay, "greedy");
  EXPECT_EQ(parsed.options.headless.dump_path, "d");
  EXPECT_EQ(parsed.options.headless.seed, 3u);
}

TEST(Options, ReadsTheWindowAndPathOptions) {
  const std::vector<std::string> play = {"--window", "--scale", "3",        "--scaling",
                                         "smooth",   "--dir",   "/tmp/game"};
  ParsedOptions parsed = ParseOptions(play);
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.window.windowed);
  EXPECT_EQ(parsed.options.window.scale, 3);
  EXPECT_EQ(parsed.options.window.scaling, Scaling::Smooth);
  EXPECT_EQ(parsed.options.dir, "/tmp/game");
  Options defaults = ParseOptions({}).options;
  // Zero stands for a scale that was not given. Typed on the command line, "--scale 0" is refused,
  // so the two cannot be confused.
  EXPECT_EQ(defaults.window.scale, 0) << "as large as fits";
  EXPECT_EQ(defaults.window.scaling, Scaling::Sharp) << "sharp by default";
  const std::vector<std::string> pixel = {"--scaling", "pixel"};
  EXPECT_EQ(ParseOptions(pixel).options.window.scaling, Scaling::Pixel);
  EXPECT_FALSE(defaults.dir);
  const std::vector<std::string> headless = {"--headless", "--frames", "1", "--dir", "g"};
  parsed = ParseOptions(headless);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.mode, Mode::Headless);
  EXPECT_EQ(parsed.options.dir, "g");
  // --version decides the mode even when another option comes first.
  const std::vector<std::string> version = {"--window", "--version"};
  EXPECT_EQ(ParseOptions(version).options.mode, Mode::Version);
  // Only the start of the text is checked, so a new version number does not break the test.
  EXPECT_TRUE(VersionText().starts_with("miralux3 "));
}

// The option table is what the parser knows and what --help lists: every entry is accepted,
// every entry is in the usage text, and every option the usage names is in the table.
TEST(Options, TableParserAndUsageAgree) {
  const std::string usage = UsageText();
  for (const OptionInfo& o : OptionTable()) {
    SCOPED_TRACE(o.name);
    // The two spaces tie the match to a line of the listing; a mention inside a sentence, after a
    // single space, does not count.
    EXPECT_NE(usage.find(std::string("  ") + o.name), std::string::npos);
    std::vector<std::string> line;
    // Builds the smallest line on which the option is allowed. An option for headless runs gets
    // "--headless --frames 1" in front of it, except --headless itself, which may not appear
    // twice.
    if (o.mode == OptionInfo::For::Headless && std::string(o.name) != "--headless") {
      line = {"--headless", "--frames", "1"};
    }
    // Replaces the prefix set above, which already holds --frames and would make it a repeat.
    if (std::string(o.name) == "--frames") line = {"--headless"};
    if (std::string(o.name) == "--headless") line = {"--frames", "1"};
    line.push_back(o.name);
    // An empty value text marks an option that takes no value, so only the others get a second
    // word.
    if (*o.value) {
      const std::string name = o.name;
      // Options whose values the parser checks get a valid one; for the rest, such as file names,
      // any text that is not empty will do.
      line.push_back(name == "--scaling"                                             ? "smooth"
                     : name == "--lang"                                              ? "en"
                     : name == "--autoplay"                                          ? "lookahead"
                     : (name == "--scale" || name == "--frames" || name == "--seed") ? "2"
                                                                                     : "x");
    }
    const ParsedOptions parsed = ParseOptions(line);
    EXPECT_EQ(parsed.error, "") << testing::PrintToString(line);
  }
  // Now the other way round: words of the usage text that begin with two dashes are looked up in
  // the table, so the help cannot name an option the parser does not know.
  std::istringstream words(usage);
  std::string word;
  while (words >> word) {
    if (!word.starts_with("--")) continue;
    while (!word.empty() && !std::isalnum(static_cast<unsigned char>(word.back()))) word.pop_back();
    // Alternatives may be joined by a bar without spaces and then arrive as one word; only the
    // part before the first bar is looked up.
    const size_t bar = word.find('|');
    if (bar != std::string::npos) word.resize(bar);
    bool known = false;
    for (const OptionInfo& o : OptionTable()) known = known || word == o.name;
    EXPECT_TRUE(known) << word;
  }
}

// German unless --lang names another language, for playing and headless runs alike.
TEST(Options, ReadsTheLanguage) {
  // Left empty and not set to German, so that the caller can tell a missing --lang from "--lang
  // de".
  EXPECT_EQ(ParseOptions(std::vector<std::string>{}).options.lang, std::nullopt);
  const std::vector<std::string> play = {"--window", "--lang", "en"};
  EXPECT_EQ(ParseOptions(play).options.lang, Language::kEnglish);
  const std::vector<std::string> headless = {"--headless", "--frames", "1", "--lang", "de"};
  const ParsedOptions parsed = ParseOptions(headless);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.lang, Language::kGerman);
}

// The key table is listed in --help and in the README.
TEST(Options, KeyTableIsListedInUsageAndReadme) {
  // Read from the source tree, so the folder the test runs in does not matter. If the file cannot
  // be opened the text stays empty and the searches below fail.
  std::ifstream in(std::string(MX_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string usage = UsageText();
  // With an empty key table the loop would check nothing and still pass.
  ASSERT_GE(KeyTable().size(), 4u);
  for (const KeyInfo& k : KeyTable()) {
    SCOPED_TRACE(k.key);
    EXPECT_NE(usage.find(k.key), std::string::npos);
    EXPECT_NE(readme.str().find(k.key), std::string::npos);
  }
  for (const OptionInfo& o : OptionTable()) {
    EXPECT_NE(readme.str().find(o.name), std::string::npos) << o.name << " in the README";
  }
}

}  // namespace
}  // namespace mx
