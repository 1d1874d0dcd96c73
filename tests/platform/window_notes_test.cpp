// The window's own lines to the player stay one line whatever a path holds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/window_session.h"
#include "temp_dir.h"

namespace mx {
namespace {

class WindowNotesTest : public TempDirTest {
 protected:
  static void PushKey(SDL_Keycode code, SDL_Scancode scancode) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = scancode;
    key.key.keysym.sym = code;
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  }

  void SetUp() override {
    TempDirTest::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // named, so the session takes it
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    TempDirTest::TearDown();
  }
};

// F12 into a folder whose name holds a line end and an escape sequence: the note names the
// file quoted, its control characters written out, on one line, and the picture is there.
TEST_F(WindowNotesTest, ScreenshotNoteIsOneLineWithThePathQuoted) {
  const std::string folder = PathOf("shots\n\x1b[2J");
  DisplayConfig config;
  config.windowed = true;
  config.scale = 1;
  std::string error;
  std::unique_ptr<WindowSession> session = WindowSession::Open(config, folder, error);
  ASSERT_NE(session, nullptr) << error;
  PushKey(SDLK_F12, SDL_SCANCODE_F12);
  std::vector<InputEvent> batch;
  testing::internal::CaptureStdout();
  const bool ticked = session->WaitForTick(batch);
  const std::string said = testing::internal::GetCapturedStdout();
  session.reset();
  EXPECT_TRUE(ticked);

  const std::string shown_folder = (dir_ / "shots\\n\\x1b[2J").string();
  const std::string start = "miralux3: screenshot saved to '" + shown_folder + "/miralux3_";
  EXPECT_EQ(said.rfind(start, 0), 0u) << said;
  EXPECT_TRUE(said.ends_with(".png'\n")) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
  const std::string name = said.substr(start.size() - 9, said.size() - 2 - (start.size() - 9));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}

// A replay paused by Space says Space goes on; paused by P it says P, as a game does.
TEST_F(WindowNotesTest, ReplayPauseNamesTheKeyThatGoesOn) {
  struct Case {
    SDL_Keycode code;
    SDL_Scancode scancode;
    Overlay note;
  };
  for (const Case& c : {Case{SDLK_SPACE, SDL_SCANCODE_SPACE, Overlay::kReplayPause},
                        Case{SDLK_p, SDL_SCANCODE_P, Overlay::kPause}}) {
    SCOPED_TRACE(int(c.note));
    DisplayConfig config;
    config.windowed = true;
    config.scale = 1;
    std::string error;
    std::unique_ptr<WindowSession> session = WindowSession::Open(config, PathOf("shots"), error);
    ASSERT_NE(session, nullptr) << error;
    session->StartReplay();
    std::vector<Overlay> notes;
    session->SetOverlayPainter([&notes](Surface&, Overlay overlay) {
      notes.push_back(overlay);
      return true;
    });
    PushKey(c.code, c.scancode);
    // The pause waits for a key; the window closing a moment later ends the wait.
    const SDL_TimerID close = SDL_AddTimer(
        200,
        [](Uint32, void*) -> Uint32 {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return 0;
        },
        nullptr);
    ASSERT_NE(close, 0) << SDL_GetError();
    std::vector<InputEvent> batch;
    EXPECT_FALSE(session->WaitForTick(batch)) << "a tick ran while paused";
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), c.note);
  }
}

}  // namespace
}  // namespace mx
