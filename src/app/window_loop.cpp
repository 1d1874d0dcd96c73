#include "app/window_loop.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/mouse_events.h"
#include "app/tick.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"
#include "platform/tick_clock.h"

namespace mx {

namespace {

void Complain(const std::string& line) {
  std::fprintf(stderr, "miralux3: %s\n", line.c_str());
}

void NoDisplay(const std::string& reason) {
  Complain("no display available (" + reason + "); run with --headless to play without a window");
}

// Without a display SDL falls back to drivers that show nothing; unless someone asked for one of
// them, a window nobody can see is no display.
bool FellBackToInvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// With neither a Wayland socket name nor a runtime directory, Wayland cannot answer, and asking
// it anyway prints a stray line of its own; so SDL tries every other driver.
void SkipHopelessWayland() {
  if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_DISPLAY") ||
      SDL_getenv("XDG_RUNTIME_DIR")) {
    return;
  }
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "wayland") continue;
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

class WindowLoop {
 public:
  WindowLoop(Game& g, SdlPlatform& platform, InputRecorder& recorder)
      : g_(g), platform_(platform), recorder_(recorder) {}

  // Returns the exit status.
  int Run();

 private:
  bool Ticking() const { return focused_ && platform_.timer_on(); }
  // False once the window has been closed.
  bool Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void Deliver(InputEvent event);
  // False when the game is over: it quit or could not load.
  bool Tick(int& status);

  Game& g_;
  SdlPlatform& platform_;
  InputRecorder& recorder_;
  MouseEventTranslator translator_;
  std::vector<InputEvent> pending_;
  bool focused_ = false;
};

int WindowLoop::Run() {
  focused_ = (SDL_GetWindowFlags(platform_.window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  TickClock clock(SDL_GetTicks64());
  SDL_Event event;
  for (;;) {
    while (SDL_PollEvent(&event)) {
      if (!Handle(event)) return 0;
    }
    const uint64_t now = SDL_GetTicks64();
    if (Ticking() && clock.IsDue(now)) {
      clock.TickStarted(now);
      int status = 0;
      if (!Tick(status)) return status;
      continue;
    }
    // Sleep until an event comes or the next tick is due; without focus the timer stands still.
    const bool got = Ticking()
                         ? SDL_WaitEventTimeout(&event, int(clock.MillisecondsUntilDue(now))) != 0
                         : SDL_WaitEvent(&event) != 0;
    if (got && !Handle(event)) return 0;
  }
}

bool WindowLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event.window);
    return true;
  }
  const std::optional<SDL_Point> at = MouseEventPosition(event);
  if (!at) return true;
  const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
  pending_.clear();
  translator_.Translate(event, platform_.Locate(at->x, at->y), ctrl, pending_);
  for (const InputEvent& input : pending_) Deliver(input);
  return true;
}

void WindowLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The back buffer still holds the last frame; show it again while the timer stands.
      platform_.Flip();
      break;
    default:
      break;
  }
}

void WindowLoop::Deliver(InputEvent event) {
  // Delivered now, the event is seen by the tick that runs next: that is its tick in a replay.
  event.tick = g_.FrameCount;
  DeliverInputEvent(g_, event);
  recorder_.Write(event);
}

bool WindowLoop::Tick(int& status) {
  const TickResult result = RunTick(g_, platform_);
  recorder_.Flush();
  if (!result.ok) {
    Complain(result.error);
    status = 1;
    return false;
  }
  status = 0;
  return !g_.QuitRequested;
}

}  // namespace

int RunWindowed(Game& g, const WindowOptions& options) {
  SkipHopelessWayland();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    NoDisplay(SDL_GetError());
    return 2;
  }
  if (FellBackToInvisibleDriver()) {
    NoDisplay(std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() + " video driver");
    SDL_Quit();
    return 2;
  }
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(options.windowed, error);
  InputRecorder recorder;
  int status = 0;
  if (!platform) {
    NoDisplay(error);
    status = 2;
  } else if (options.record_path && !recorder.Open(*options.record_path, g.Seed, error)) {
    Complain(error);
    status = 1;
  } else {
    platform->AttachWavePlayer(OpenSoundOrSilence());
    status = WindowLoop(g, *platform, recorder).Run();
  }
  platform.reset();  // the renderer and the window go before SDL itself
  SDL_Quit();
  if (!recorder.Close(error)) Complain(error);
  return status;
}

}  // namespace mx
