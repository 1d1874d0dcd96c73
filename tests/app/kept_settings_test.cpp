// The player's settings kept between runs: the file's content, the file itself (written whole,
// damaged, unreadable, its folder missing), the keeper's pace, and the headless runner, which
// never looks at them.
#include "app/kept_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings_store.h"
#include "faulty_files.h"
#include "headless_fixture.h"

namespace mx {
namespace {

using mx_test::Contents;
namespace fs = std::filesystem;

// In field order the game values are GameType 7, Volume 25900, Brightness 30000 and SoundOn false.
// The tests also use this as the old content of a variable about to be read into, so a field the
// reader leaves alone shows up as a leftover.
const KeptSettings kChanged{{7, 25900, 30000, false}, Scaling::Smooth, false, Language::kEnglish};

TEST(KeptSettings, TheFileTextReadsBackAsWritten) {
  // The round with the start values would pass even if the reader did nothing, since back begins
  // with them. The round with kChanged shows that values really come from the text.
  for (const KeptSettings& s : {KeptSettings{}, kChanged}) {
    KeptSettings back;
    EXPECT_EQ(ReadSettingsJson(SettingsJson(s), back), "");
    EXPECT_EQ(back, s);
  }
  EXPECT_EQ(KeptSettings{}.game, StartValues{}) << "the start values are the game's own";
}

// Whatever is in the file, the game starts: with one line about what it could not use, and the
// start values in its place.
TEST(KeptSettings, WhatCannotBeUsedKeepsItsStartValueWithOneLine) {
  // want is the whole result, not just the field named in the text, and told says whether a
  // message is expected.
  struct Case {
    const char* text;
    KeptSettings want;
    bool told;
  };
  // seven and english differ from the start values in a single field, so comparing with them also
  // shows that the other fields kept their start values.
  KeptSettings seven;
  seven.game.GameType = 7;
  KeptSettings english;
  english.language = Language::kEnglish;
  // An unknown key is passed over silently, so a file with more settings in it still loads. Empty
  // text, unlike an absent file, is a problem to tell. One bad value does not spoil its
  // neighbours: game type 9 is refused while "en" beside it is taken. Numbers are not converted:
  // "7" in quotes, 7.5 and 1e30 are refused, not parsed, rounded or cut down, and 1 does not count
  // as a truth value.
  const std::vector<Case> cases = {
      {"{}", {}, false},
      {R"({"game_type":7,"future_setting":[1,2]})", seven, false},
      {"", {}, true},
      {"{\"game_type\":7", {}, true},
      {"[7]", {}, true},
      {"\"settings\"", {}, true},
      {"\xff\xfe{}", {}, true},
      {R"({"game_type":9,"language":"en"})", english, true},
      {R"({"game_type":"7"})", {}, true},
      {R"({"game_type":7.5})", {}, true},
      {R"({"volume":35050})", {}, true},
      {R"({"volume":9900,"brightness":50100})", {}, true},
      {R"({"volume":-35000})", {}, true},
      {R"({"volume":1e30})", {}, true},
      {R"({"sound":1})", {}, true},
      {R"({"scaling":"blurry"})", {}, true},
      {R"({"full_screen":"no"})", {}, true},
      {R"({"language":"fr"})", {}, true},
      {R"({"language":null})", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from changed values, so the reader must put the start values back itself and not rely
    // on being handed a fresh object.
    KeptSettings read = kChanged;
    const std::string told = ReadSettingsJson(c.text, read);
    EXPECT_EQ(read, c.want);
    EXPECT_EQ(!told.empty(), c.told) << told;
    EXPECT_EQ(told.find('\n'), std::string::npos) << "one line";
  }
}

class SettingsFileTest : public mx_test::HeadlessRun {
 protected:
  std::string PathOf(const std::string& name) { return (root / name).string(); }
};

TEST_F(SettingsFileTest, WrittenWholeIntoAFolderMadeForItAndReadBack) {
  const std::string path = PathOf("config/miralux3/settings.json");
  // Neither config nor miralux3 exists yet. Load has to cope with that, and Save has to make both
  // folders.
  SettingsFile file(path);
  KeptSettings read = kChanged;
  EXPECT_EQ(file.Load(read), "") << "nothing kept yet is no problem";
  EXPECT_EQ(read, KeptSettings{});
  EXPECT_EQ(file.Save(kChanged), "");
  EXPECT_EQ(Contents(path), SettingsJson(kChanged));
  EXPECT_EQ(file.Load(read), "");
  EXPECT_EQ(read, kChanged);
  std::vector<std::string> names;
  // A temporary file left beside the target would appear in this listing as a second name.
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"settings.json"}) << "no temporary left";
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheKeptFileAsItWas) {
  const std::string path = PathOf("settings.json");
  ASSERT_EQ(SettingsFile(path).Save(kChanged), "");
  // Fails one step of the write per round. The round tries to save the start values, so a file
  // that was cut short, emptied or replaced would no longer hold the text of kChanged.
  for (FaultyFiles::Call call : {FaultyFiles::Call::Open, FaultyFiles::Call::Write,
                                 FaultyFiles::Call::Fsync, FaultyFiles::Call::Rename}) {
    FaultyFiles faulty;
    faulty.fail = call;
    EXPECT_NE(SettingsFile(path, faulty).Save(KeptSettings{}), "");
    EXPECT_EQ(Contents(path), SettingsJson(kChanged));
  }
}

// A file that is there but cannot be read is told once and never replaced: the player's
// settings are not lost to a passing fault.
TEST_F(SettingsFileTest, AnUnreadableFileIsToldAndLeftAlone) {
  CollectedMessages messages;
  // Something else at the path.
  fs::create_directories(root / "folder.json");
  // A folder at the path makes the load fail for any user, even root, so this half needs no change
  // of permissions.
  SettingsFile folder(PathOf("folder.json"));
  SettingsKeeper keeper(folder, messages);
  EXPECT_EQ(keeper.Load(), KeptSettings{});
  // After the failed load both ways of writing are tried with changed settings. Neither may touch
  // the path or add a second message.
  keeper.Update(kChanged, 0);
  keeper.Finish(kChanged);
  EXPECT_TRUE(fs::is_directory(root / "folder.json"));
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_NE(messages.lines[0].find("folder.json"), std::string::npos) << messages.lines[0];

  // A file this user may not read (the check runs as nobody, since root reads anything).
  const std::string path = PathOf("locked/settings.json");
  fs::create_directories(root / "locked");
  ASSERT_EQ(SettingsFile(path).Save(kChanged), "");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  // The folder must be writable for the other user. Otherwise the system itself would stop a
  // replacement by renaming, and the test would not show that the keeper holds back.
  ASSERT_EQ(::chmod((root / "locked").c_str(), 0777), 0);
  ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
  // Giving up root cannot be undone, so it happens in a child process. Its exit status carries the
  // result: 0 as expected, 1 wrong behaviour, 3 the user could not be changed, 4 the file is still
  // readable. _exit leaves without running the parent's exit handlers a second time.
  const pid_t child = fork();
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(3);
    if (::access(path.c_str(), R_OK) == 0) _exit(4);  // still readable: no check possible
    SettingsFile locked(path);
    CollectedMessages told;
    SettingsKeeper keeper(locked, told);
    const bool starts = keeper.Load() == KeptSettings{};
    keeper.Finish(kChanged);
    _exit(starts && told.lines.size() == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4) GTEST_SKIP() << "no other user";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Without root the parent cannot read a file of mode 0 either, so the permission comes back
  // before the content is compared.
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(Contents(path), SettingsJson(kChanged)) << "replaced though it could not be read";
}

TEST_F(SettingsFileTest, ADamagedFileIsToldOnceAndWrittenAnewWhenTheGameEnds) {
  const std::string path = PathOf("settings.json");
  // The stream is a temporary, so the text is flushed and closed at the end of this statement,
  // before the file is loaded.
  std::ofstream(path) << "{\"game_type\": 7, \"volume\": ";
  SettingsFile file(path);
  CollectedMessages messages;
  SettingsKeeper keeper(file, messages);
  EXPECT_EQ(keeper.Load(), KeptSettings{});
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0].rfind(path + ": ", 0), 0u) << messages.lines[0];
  // These are the very values Load returned, yet Finish must write: the damaged text on disk does
  // not stand for them.
  keeper.Finish(KeptSettings{});
  EXPECT_EQ(Contents(path), SettingsJson(KeptSettings{}));
  EXPECT_EQ(messages.lines.size(), 1u);
}

// Settings written in memory, with the times of the writes.
class CountedStore : public SettingsStore {
 public:
  std::string Load(KeptSettings& out) override {
    out = kept;
    return "";
  }
  std::string Save(const KeptSettings& s) override {
    // A set fail text is both the switch and the message. Returning here leaves kept and saves as
    // they were, as a failed write would.
    if (!fail.empty()) return fail;
    kept = s;
    ++saves;
    return "";
  }
  std::string Name() const override { return "memory"; }
  KeptSettings kept;
  int saves = 0;
  std::string fail;
};

TEST(SettingsKeeper, WritesAChangeAtOnceThenAtMostOnceASecondAndTheRestAtTheEnd) {
  CountedStore store;
  CollectedMessages messages;
  SettingsKeeper keeper(store, messages);
  KeptSettings s = keeper.Load();
  keeper.Update(s, 0);
  EXPECT_EQ(store.saves, 0) << "nothing changed";
  // SOUND held: the number changes all the time.
  for (uint64_t ms = 5000; ms < 7500; ms += 100) {
    // Runs 25 times, from 5000 to 7400 ms. The write at 7000 ms holds the volume raised by 2100,
    // while s ends 2500 above its start, so the store lags behind after the loop.
    s.game.Volume += 100;
    keeper.Update(s, ms);
  }
  EXPECT_EQ(store.saves, 3) << "at 5000, 6000 and 7000 ms";
  EXPECT_NE(store.kept, s);
  keeper.Update(s, 7900);
  EXPECT_NE(store.kept, s) << "sooner than a second after the last";
  // Exactly 1000 ms after the write at 7000 ms is late enough; 900 ms was not.
  keeper.Update(s, 8000);
  EXPECT_EQ(store.kept, s);
  EXPECT_EQ(store.saves, 4);
  keeper.Finish(s);
  EXPECT_EQ(store.saves, 4) << "nothing left to write";
  s.full_screen = false;
  // Only 100 ms after the last write, so the change has to wait, and Finish writes it without
  // regard to the pace.
  keeper.Update(s, 8100);
  keeper.Finish(s);
  EXPECT_EQ(store.kept, s);
  EXPECT_TRUE(messages.lines.empty());
}

TEST(SettingsKeeper, AFailedWriteIsToldOnceAndTheGameGoesOn) {
  CountedStore store;
  CollectedMessages messages;
  SettingsKeeper keeper(store, messages);
  KeptSettings s = keeper.Load();
  // Set after Load, so only writes fail. Ten changes over 4.5 seconds and the final Finish then
  // give several chances to repeat the message.
  store.fail = "memory: cannot write (No space left on device)";
  for (uint64_t ms = 0; ms < 5000; ms += 500) {
    s.game.Brightness += 100;
    keeper.Update(s, ms);
  }
  keeper.Finish(s);
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0].rfind(store.fail, 0), 0u) << messages.lines[0];
}

// The headless runner keeps its contract: a settings file where the window game would find it
// changes nothing in its dump and is itself left as it was.
TEST_F(SettingsFileTest, HeadlessRunsNeitherReadNorWriteSettings) {
  const std::string script = Contents(MX_SOURCE_DIR "/tests/golden/cases/sound_light.txt");
  Write("script.txt", script);
  // The dump to compare with is made before any settings file is put in place.
  ASSERT_EQ(RunHeadless(120, {"--input", "script.txt", "--dump", "plain.json"}).status, 0);
  const fs::path config = root / "config", home = root / "home";
  // The two places follow the usual rule for settings folders: XDG_CONFIG_HOME if set, otherwise
  // .config in the home folder.
  for (const fs::path& folder : {config / "miralux3", home / ".config/miralux3"}) {
    fs::create_directories(folder);
    std::ofstream(folder / "settings.json") << SettingsJson(kChanged);
  }
  // Copied into a string, because the pointer getenv returns may no longer be valid once setenv
  // changes the variable.
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  const mx_test::RunResult run = RunHeadless(120, {"--input", "script.txt", "--dump", "kept.json"});
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", old_home.c_str(), 1);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read("kept.json"), Read("plain.json"));
  EXPECT_EQ(ReadJson("kept.json")["GameType"], 3);
  for (const fs::path& folder : {config / "miralux3", home / ".config/miralux3"})
    EXPECT_EQ(Contents(folder / "settings.json"), SettingsJson(kChanged));
}

// A recording's start line gives the game the values it was played with.
TEST_F(SettingsFileTest, AStartLineStartsTheGameWithItsValues) {
  // Only the game's four values go into the start line; scaling, full screen and language are not
  // part of it.
  Write("start.txt", "seed 3\n" + FormatStartLine(kChanged.game) + "\n");
  ASSERT_EQ(RunHeadless(12, {"--input", "start.txt", "--dump", "start.json"}).status, 0);
  const mx_test::json dump = ReadJson("start.json");
  EXPECT_EQ(dump["GameType"], 7);
  EXPECT_EQ(dump["Volume"], 25900);
  EXPECT_EQ(dump["Brightness"], 30000);
  EXPECT_EQ(dump["SoundOn"], false);
  bool seven = false;
  for (const auto& t : dump["Texts"]) seven = seven || (t["text"] == "-TOR2" && t["kind"] == 7);
  EXPECT_TRUE(seven) << "the menu shows game type 7 chosen";
}

}  // namespace
}  // namespace mx
