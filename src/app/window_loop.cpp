#include "app/window_loop.h"

#include <cstdio>
#include <vector>

#include "app/input_recorder.h"
#include "display/input.h"
#include "platform/window_session.h"

namespace mx {

namespace {

void Complain(const std::string& line) {
  std::fprintf(stderr, "miralux3: %s\n", line.c_str());
}

// Ticks the game whenever the window's clock says so, each tick after the events that came
// since the one before; returns the exit status.
int Play(GameRun& run, WindowSession& session, InputRecorder& recorder) {
  ScoreFileStore scores(run.settings.ScoreFilePath);
  StderrMessages messages;
  FrameDriver driver(run, scores, messages);
  std::vector<InputEvent> events;
  for (;;) {
    events.clear();
    // The batch ends after a press and after a release, so every press reaches a tick.
    if (!session.WaitForTick(events)) return 0;
    for (InputEvent& event : events) {
      // Delivered now, the event is seen by the tick that runs next: that is its tick in a replay.
      event.tick = run.world.FrameCount;
      DeliverInputEvent(run.world, event);
      recorder.Write(event);
    }
    const TickResult result = driver.Tick(session.platform());
    recorder.Flush();
    if (!result.ok) {
      Complain(result.error);
      return 1;
    }
    if (run.world.QuitRequested) return 0;
  }
}

}  // namespace

int RunWindowed(GameRun& run, const WindowOptions& options) {
  std::string error;
  DisplayConfig display;
  display.windowed = options.windowed;
  display.scale = options.scale;
  display.scaling = options.scaling;
  std::unique_ptr<WindowSession> session =
      WindowSession::Open(display, options.screenshot_dir, error);
  if (!session) {
    Complain(error);
    return 2;
  }
  InputRecorder recorder;
  int status = 0;
  if (options.record_path && !recorder.Open(*options.record_path, run.settings.Seed, error)) {
    Complain(error);
    status = 1;
  } else {
    status = Play(run, *session, recorder);
  }
  session.reset();
  if (!recorder.Close(error)) Complain(error);
  return status;
}

}  // namespace mx
