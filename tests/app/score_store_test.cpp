// The winners file as the game reads and writes it: its bytes, damaged files, failed writes and a
// write cut short, with the one line the player is told each time.
#include "files/score_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/faulty_files.h"
#include "app/frame_driver.h"
#include "platform/temp_dir.h"
#include "screens/highscore_entry.h"
#include "screens/score_file.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Builds a string from byte values, so that zero bytes and values above 127 can stand anywhere in
// it; a literal passed as a C string would end at its first zero.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The record of an unnamed place with no points.
const std::string kDashRecord = Bytes({1, '-', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

struct Place {
  int type, place;
  std::string name;
  int32_t points;
};

// Holds one game with its store and driver over a test folder. Tests change the table through `g`,
// let the driver read or write it, and compare the file's bytes and the text on standard error.
class ScoreFileTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    UsePath("vodid.dat");
    g->GameType = 3;
    ClearScoreTable(g->Scores);
  }

  // The game's winners file at `name` in the test's folder, read and written by the frame
  // driver's own effects, its messages on standard error as in the game.
  void UsePath(const std::string& name) {
    path = PathOf(name);
    // The driver is built on this store, so replacing the store means building a new driver after
    // it.
    store = std::make_unique<ScoreFileStore>(path);
    driver = std::make_unique<FrameDriver>(*run, *store, messages);
  }

  std::string FileBytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  // Every place named after its game type and place, with points to match.
  static ScoreTable Numbered() {
    ScoreTable t;
    for (int g = 1; g <= kGameTypes; ++g) {
      for (int p = 1; p <= kPlaces; ++p) {
        // Type 2, place 3 becomes T2P3 with 2003 points. One character for each index is enough
        // only while both stay below 10.
        t.WinnerName[g][p] = {'T', static_cast<char>('0' + g), 'P', static_cast<char>('0' + p)};
        t.WinnerPoints[g][p] = 1000 * g + p;
      }
    }
    return t;
  }

  void ExpectPlaces(const std::vector<Place>& places) const {
    for (const Place& w : places) {
      SCOPED_TRACE(::testing::Message() << "type " << w.type << " place " << w.place);
      EXPECT_EQ(g->Scores.WinnerName[w.type][w.place], w.name);
      EXPECT_EQ(g->Scores.WinnerPoints[w.type][w.place], w.points);
    }
  }

  std::string ReadReportingErrors() {
    CaptureStderr();
    driver->ReadWinners();
    return GetCapturedStderr();
  }

  std::string WriteReportingErrors() {
    CaptureStderr();
    driver->WriteWinners();
    return GetCapturedStderr();
  }

  // The order matters: `g` points into `run`, and the driver is declared last so that it is
  // destroyed before the run, store and messages it was built on.
  std::unique_ptr<GameRun> run = std::make_unique<GameRun>();
  World* const g = &run->world;
  std::string path;
  std::unique_ptr<ScoreFileStore> store;
  StderrMessages messages;
  std::unique_ptr<FrameDriver> driver;
};

TEST_F(ScoreFileTest, WritesTheRecordLayoutByteForByteAndReadsItBack) {
  // The four entries cover a plain name, a byte above 127 with negative points, a name longer than
  // the eight bytes a record has room for, and an empty name with the largest 32-bit number.
  g->Scores.WinnerName[1][1] = "ANNA";
  g->Scores.WinnerPoints[1][1] = 4711;
  g->Scores.WinnerName[2][3] = "\xC4MIL";
  g->Scores.WinnerPoints[2][3] = -2;
  g->Scores.WinnerName[8][5] = "LANGERNAME";
  g->Scores.WinnerPoints[8][5] = 0x01020304;
  g->Scores.WinnerName[4][2] = "";
  g->Scores.WinnerPoints[4][2] = 2147483647;

  std::string expected;
  // The record number is 8 * (type - 1) + (place - 1): type 2, place 3 is record 10, and type 8,
  // place 5 is record 60, the last. A type takes five records, followed by three of zeros, except
  // that the file stops after type 8's fifth; 61 records of 16 bytes make 976.
  for (int r = 0; r <= 60; ++r) expected += r % 8 < 5 ? kDashRecord : std::string(16, '\0');
  // A record is one length byte, eight name bytes, three zero bytes and the points in four bytes,
  // lowest first: 4711 is 0x1267, stored as 67 12 00 00.
  expected.replace(16 * 0, 16,
                   Bytes({4, 'A', 'N', 'N', 'A', 0, 0, 0, 0, 0, 0, 0, 0x67, 0x12, 0, 0}));
  expected.replace(16 * 10, 16,
                   Bytes({4, 0xC4, 'M', 'I', 'L', 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  expected.replace(16 * 25, 16,
                   Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}));
  // LANGERNAME is cut to its first eight letters, and the length byte says 8, not 10.
  expected.replace(16 * 60, 16,
                   Bytes({8, 'L', 'A', 'N', 'G', 'E', 'R', 'N', 'A', 0, 0, 0, 4, 3, 2, 1}));
  ASSERT_EQ(expected.size(), 976u);

  EXPECT_EQ(WriteReportingErrors(), "");
  EXPECT_EQ(FileBytes("vodid.dat"), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "only the file itself, no temporary";

  const ScoreTable written = g->Scores;
  // The table is emptied so that the entries compared below can only come from the file.
  g->Scores = ScoreTable{};
  EXPECT_EQ(ReadReportingErrors(), "");
  for (int t = 1; t <= kGameTypes; ++t) {
    for (int p = 1; p <= kPlaces; ++p) {
      // This name was cut on writing, so it cannot match what was in memory; it is checked after
      // the loops.
      if (t == 8 && p == 5) continue;
      EXPECT_EQ(g->Scores.WinnerName[t][p], written.WinnerName[t][p]) << t << " " << p;
      EXPECT_EQ(g->Scores.WinnerPoints[t][p], written.WinnerPoints[t][p]) << t << " " << p;
    }
  }
  ExpectPlaces({{8, 5, "LANGERNA", 0x01020304}});
}

TEST_F(ScoreFileTest, DamagedFilesAreReadAsFarAsTheyAreWhole) {
  const std::string whole = EncodeScoreFile(Numbered());
  std::string long_name = whole;
  // Replaces the length byte and the name of type 2, place 3, nine bytes for nine, so the points
  // behind them stay 2003.
  long_name.replace(16 * 10, 9, Bytes({255, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
  std::string negative = whole;
  // Byte 12 of a record starts the points; 85 FF FF FF is -123.
  negative.replace(16 * 0 + 12, 4, Bytes({0x85, 0xFF, 0xFF, 0xFF}));
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    std::string message;               // after "miralux3: PATH: "; empty: nothing said
    std::vector<Place> places;
  };
  // Only whole records are read: 975 / 16 is 60 with 15 bytes over, so type 8, place 5, the 61st,
  // falls back to the unnamed entry. Of a longer file the first 976 bytes are used. A missing file
  // and negative points do not count as damage and pass in silence.
  const std::vector<Case> cases = {
      {"missing", std::nullopt, "", {{1, 1, "-", 0}, {8, 5, "-", 0}}},
      {"empty", "", "0 bytes, expected 976; read 0 whole records", {{1, 1, "-", 0}}},
      {"one byte",
       whole.substr(0, 1),
       "1 byte, expected 976; read 0 whole records",
       {{1, 1, "-", 0}, {3, 3, "-", 0}}},
      {"975 bytes",
       whole.substr(0, 975),
       "975 bytes, expected 976; read 60 whole records",
       {{1, 1, "T1P1", 1001}, {8, 4, "T8P4", 8004}, {8, 5, "-", 0}}},
      {"977 bytes",
       whole + "X",
       "977 bytes, expected 976; read 61 whole records and ignored the rest",
       {{1, 1, "T1P1", 1001}, {8, 5, "T8P5", 8005}}},
      {"five times too long",
       whole + std::string(4 * 976, 'Y'),
       "4880 bytes, expected 976; read 61 whole records and ignored the rest",
       {{1, 1, "T1P1", 1001}, {8, 5, "T8P5", 8005}}},
      {"length byte 255",
       long_name,
       "name length above 8 in 1 record, cut to 8",
       {{2, 3, "ABCDEFGH", 2003}, {2, 4, "T2P4", 2004}}},
      {"negative points", negative, "", {{1, 1, "T1P1", -123}, {1, 2, "T1P2", 1002}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path);
    if (c.bytes) WriteFile("vodid.dat", *c.bytes);
    g->Scores = Numbered();  // what was in memory before must not survive
    const std::string said = ReadReportingErrors();
    EXPECT_EQ(said, c.message.empty() ? "" : "miralux3: " + path + ": " + c.message + "\n");
    ExpectPlaces(c.places);
  }
}

TEST_F(ScoreFileTest, FolderInsteadOfTheFileGivesAnEmptyTable) {
  fs::create_directory(path);
  g->Scores = Numbered();
  const std::string said = ReadReportingErrors();
  EXPECT_NE(said.find(path + ": is a folder"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
  ExpectPlaces({{1, 1, "-", 0}, {8, 5, "-", 0}});
}

// ENTER with a file that cannot be written: one line, the game goes on, the winner stays in
// memory, an old file stays as it was, no temporary is left, and a later write succeeds.
TEST_F(ScoreFileTest, FailedWriteKeepsTheGameAndTheOldFile) {
  using Call = FaultyFiles::Call;
  // `fail` names the file call that is made to fail and `reason` its errno. Rows with Call::None
  // meet a real obstacle on the disk instead. `says` is only the start of the message after the
  // path.
  struct Case {
    const char* name;
    std::string path;
    Call fail;
    int reason;
    bool folder_at_file;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"open fails", "vodid.dat", Call::Open, EACCES, false, "cannot create a temporary file in "},
      {"write fails", "vodid.dat", Call::Write, ENOSPC, false, "cannot write (No space"},
      {"fsync fails", "vodid.dat", Call::Fsync, EIO, false, "cannot write (Input/output"},
      {"close fails", "vodid.dat", Call::Close, EIO, false, "cannot write (Input/output"},
      {"rename fails", "vodid.dat", Call::Rename, EXDEV, false, "cannot replace (Invalid"},
      {"folder at the file", "vodid.dat", Call::None, 0, true,
       "not saved: is a folder, not a regular file; it is left as it is"},
      {"missing folder", "no-such-folder/vodid.dat", Call::None, 0, false, "cannot write: its "},
  };
  const std::string old_bytes = EncodeScoreFile(Numbered());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    FaultyFiles files;
    files.fail = c.fail;
    files.reason = c.reason;
    path = PathOf(c.path);
    store = std::make_unique<ScoreFileStore>(path, files);
    driver = std::make_unique<FrameDriver>(*run, *store, messages);
    // Only the rows with an injected failure start with an old file: in the others its name is a
    // folder or its folder is missing.
    const bool old_file = c.fail != Call::None;
    if (old_file) WriteFile(c.path, old_bytes);
    if (c.folder_at_file) fs::create_directory(path);

    g->Scores = Numbered();
    // With GameType 3 from SetUp, this entry belongs to type 3, place 2; the checks below expect
    // it at [3][2] of the table although the write fails.
    g->ScreenState = 4;
    g->EntryPlace = 2;
    g->EntryPlaceFixed = true;
    g->Points = 5555;
    g->EntryName = "NEU";
    CaptureStderr();
    driver->CarryOut(ConfirmEntry(*g));
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(said.rfind("miralux3: " + path + ": " + c.says, 0), 0u) << said;
    EXPECT_NE(said.find("; the winners stay in memory only\n"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(g->ScreenState, 1);
    EXPECT_FALSE(g->QuitRequested);
    EXPECT_EQ(g->Scores.WinnerName[3][2], "NEU");
    EXPECT_EQ(g->Scores.WinnerPoints[3][2], 5555);
    if (old_file) {
      EXPECT_EQ(FileBytes(c.path), old_bytes);
    }
    if (c.folder_at_file) {
      EXPECT_TRUE(fs::is_directory(path));
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      left.push_back(entry.path().filename().string());
    // The one item is the old file or the folder in its place. The missing folder must not be
    // created, so that row expects none.
    const size_t expected = old_file || c.folder_at_file ? 1 : 0;
    EXPECT_EQ(left.size(), expected) << "no temporary is left";

    // The same store writes again once the obstacle is gone: the fault is lifted, the folder at
    // the file's name removed, or the missing folder made. The bytes then match the table in
    // memory, new winner included.
    files.fail = Call::None;
    if (c.folder_at_file) fs::remove(path);
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_EQ(WriteReportingErrors(), "");
    EXPECT_EQ(FileBytes(c.path), EncodeScoreFile(g->Scores));
  }
}

// Leftover temporaries of a run that was killed before its rename disturb neither the reading
// of the old file nor the next write.
TEST_F(ScoreFileTest, LeftoversOfAKilledWriteAreHarmless) {
  g->Scores = Numbered();
  ASSERT_EQ(WriteReportingErrors(), "");
  // One leftover has a hidden name, the other a plain .tmp name. The plain one has to keep its
  // bytes, so the writer may neither reuse nor delete it.
  WriteFile(".vodid.dat.1234-0.tmp", "half a fi");
  WriteFile("vodid.dat.tmp", "half a fi");

  EXPECT_EQ(ReadReportingErrors(), "");
  ExpectPlaces({{3, 1, "T3P1", 3001}});
  g->Scores.WinnerName[3][1] = "NEUER";
  EXPECT_EQ(WriteReportingErrors(), "");
  EXPECT_EQ(FileBytes("vodid.dat"), EncodeScoreFile(g->Scores));
  EXPECT_EQ(FileBytes("vodid.dat.tmp"), "half a fi");
}

// A linked winners file is kept a link: its target is replaced, in the target's folder, and the
// player is told which file that is.
TEST_F(ScoreFileTest, LinkedFileIsWrittenThroughTheLink) {
  fs::create_directory(dir_ / "real");
  WriteFile("real/scores.dat", EncodeScoreFile(Numbered()));
  fs::create_symlink("real/scores.dat", dir_ / "vodid.dat");
  // Reading through the link is silent; it is the write that names the target.
  EXPECT_EQ(ReadReportingErrors(), "");
  ExpectPlaces({{8, 5, "T8P5", 8005}});

  g->Scores.WinnerName[8][5] = "LINK";
  const std::string said = WriteReportingErrors();
  // The folder is resolved because the message gives the target's real path, which differs from
  // dir_ if the temporary folder is itself reached through a link.
  const std::string target = fs::canonical(dir_ / "real").string() + "/scores.dat";
  EXPECT_EQ(said,
            "miralux3: " + path + ": is a symbolic link; writing its target " + target + "\n");
  EXPECT_TRUE(fs::is_symlink(dir_ / "vodid.dat"));
  EXPECT_EQ(FileBytes("real/scores.dat"), EncodeScoreFile(g->Scores));
}

// Anything but a regular file is refused when read: a FIFO would otherwise block the game.
TEST_F(ScoreFileTest, FifoIsNotReadAndNotWritten) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  g->Scores = Numbered();
  const std::string read_said = ReadReportingErrors();
  EXPECT_EQ(read_said, "miralux3: " + path +
                           ": is a FIFO, not a regular file; no winners read; it is left as it is "
                           "and the winners of this run are not saved\n");
  ExpectPlaces({{1, 1, "-", 0}});
  const std::string wrote_said = WriteReportingErrors();
  EXPECT_NE(wrote_said.find("not saved: is a FIFO, not a regular file; it is left as it is"),
            std::string::npos)
      << wrote_said;
  // A rename onto this name would have replaced the FIFO with a regular file.
  EXPECT_TRUE(fs::is_fifo(path));
}

}  // namespace
}  // namespace mx
