#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx {
namespace {

using Mode = Options::Mode;

struct GoodLine {
  std::vector<std::string> args;
  Mode mode;
  int64_t frames;
  std::optional<uint64_t> seed;
  bool windowed;
};

TEST(Options, AcceptsGoodCommandLines) {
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
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.window.windowed, c.windowed);
    if (c.mode == Mode::Headless) {
      EXPECT_EQ(o.headless.frames, c.frames);
      EXPECT_EQ(o.headless.seed, c.seed);
    }
  }
}

TEST(Options, KeepsTheFileNames) {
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
  const char* mentions;  // the message must name this
};

TEST(Options, RejectsBadCommandLinesWithOneLine) {
  const std::vector<BadLine> cases = {
      {{"--fast"}, "--fast"},
      {{"game.dat"}, "game.dat"},
      {{"--headless"}, "--frames"},
      {{"--frames", "10"}, "--headless"},
      {{"--dump", "d.json"}, "--headless"},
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
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ParsedOptions parsed = ParseOptions(c.args);
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace mx
