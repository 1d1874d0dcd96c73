#include "platform/window_session.h"

#include <SDL.h>

#include <cstring>

#include "platform/mouse_events.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"
#include "platform/tick_clock.h"

namespace mx {

namespace {

std::string NoDisplay(const std::string& reason) {
  return "no display available (" + reason + "); run with --headless to play without a window";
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

}  // namespace

struct WindowSession::Events {
  MouseEventTranslator translator;
};

WindowSession::WindowSession() : events_(std::make_unique<Events>()) {}

std::unique_ptr<WindowSession> WindowSession::Open(bool windowed, std::string& error) {
  SkipHopelessWayland();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = NoDisplay(SDL_GetError());
    return nullptr;
  }
  if (FellBackToInvisibleDriver()) {
    error = NoDisplay(std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() +
                      " video driver");
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<WindowSession> session(new WindowSession());
  session->platform_ = SdlPlatform::Open(windowed, error);
  if (!session->platform_) {
    error = NoDisplay(error);
    return nullptr;  // the destructor ends SDL
  }
  session->platform_->AttachWavePlayer(OpenSoundOrSilence());
  session->focused_ =
      (SDL_GetWindowFlags(session->platform_->window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  session->clock_ = std::make_unique<TickClock>(SDL_GetTicks64());
  return session;
}

WindowSession::~WindowSession() {
  platform_.reset();
  SDL_Quit();
}

Platform& WindowSession::platform() {
  return *platform_;
}

bool WindowSession::Ticking() const {
  return focused_ && platform_->timer_on();
}

bool WindowSession::WaitForTick(std::vector<InputEvent>& events) {
  SDL_Event event;
  for (;;) {
    while (SDL_PollEvent(&event)) {
      if (!Handle(&event, events)) return false;
    }
    const uint64_t now = SDL_GetTicks64();
    if (Ticking() && clock_->IsDue(now)) {
      clock_->TickStarted(now);
      return true;
    }
    // Sleep until an event comes or the next tick is due; without focus the timer stands still.
    const bool got = Ticking()
                         ? SDL_WaitEventTimeout(&event, int(clock_->MillisecondsUntilDue(now))) != 0
                         : SDL_WaitEvent(&event) != 0;
    if (got && !Handle(&event, events)) return false;
  }
}

bool WindowSession::Handle(const void* sdl_event, std::vector<InputEvent>& events) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdl_event);
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        // The back buffer still holds the last frame; show it again while the timer stands.
        platform_->Flip();
        break;
      default:
        break;
    }
    return true;
  }
  const std::optional<SDL_Point> at = MouseEventPosition(event);
  if (!at) return true;
  const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
  events_->translator.Translate(event, platform_->Locate(at->x, at->y), ctrl, events);
  return true;
}

}  // namespace mx
