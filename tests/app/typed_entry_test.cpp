// A name typed on the keyboard is the name clicked: the same game state and the same winners file,
// through the real binary's input path (script events, the frame driver, the entry screen).
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace mx_test {
namespace {

// The golden entry game up to its entry screen (the game ends at tick 602).
std::string EntryOpening() {
  const std::string whole = Contents(MX_SOURCE_DIR "/tests/golden/cases/highscore_entry.txt");
  return whole.substr(0, whole.find("620 move"));
}

using TypedEntry = HeadlessRun;

TEST_F(TypedEntry, ATypedNameIsTheNameClicked) {
  // M, X, A, NEU, then R, U, X and ENTER: clicked on the grid and the button, or typed.
  const std::string clicked = Contents(MX_SOURCE_DIR "/tests/golden/cases/highscore_entry.txt");
  const std::string typed = EntryOpening() +
                            "620 key M\n630 key X\n640 key A\n650 key backspace\n"
                            "660 key R\n670 key U\n680 key X\n700 move 52 398\n701 key enter\n";
  Write("clicked.txt", clicked);
  Write("typed.txt", typed);
  ASSERT_EQ(RunHeadless(760, {"--input", "clicked.txt", "--dump", "clicked.json"}).status, 0);
  const std::string clicked_file = Read("vodid.dat");
  fs::remove(game / "vodid.dat");
  const RunResult run = RunHeadless(760, {"--input", "typed.txt", "--dump", "typed.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read("typed.json"), Read("clicked.json"));
  EXPECT_EQ(Read("vodid.dat"), clicked_file);
  EXPECT_EQ(ReadJson("typed.json")["ScoreTable"][2][0]["WinnerName"], "RUX");
}

TEST_F(TypedEntry, KeysOffTheEntryScreenAndOtherKeysDoNothing) {
  // Typed during play and after a digit: the game is the one without them.
  const std::string plain = EntryOpening() + "700 move 52 398\n701 down left\n702 up left\n";
  const std::string keyed = "seed 8\n12 key A\n13 key enter\n14 key backspace\n" +
                            EntryOpening().substr(EntryOpening().find("seed 8\n") + 7) +
                            "650 key 7\n700 move 52 398\n701 down left\n702 up left\n";
  Write("plain.txt", plain);
  Write("keyed.txt", keyed);
  ASSERT_EQ(RunHeadless(760, {"--input", "plain.txt", "--dump", "plain.json"}).status, 0);
  fs::remove(game / "vodid.dat");
  const RunResult run = RunHeadless(760, {"--input", "keyed.txt", "--dump", "keyed.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read("keyed.json"), Read("plain.json"));
}

}  // namespace
}  // namespace mx_test
