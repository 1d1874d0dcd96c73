/*
 * Runs the game's window in a browser page. Open starts SDL's video, then the window, the sound
 * and the tick clock; after that PollTick is to be called repeatedly. It turns queued SDL events
 * into input events and tells whether a tick starts now. Ticks stop while the page is hidden or
 * the platform's timer is off.
 */
#include "platform/web/web_session.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include "platform/mouse_events.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"
#include "platform/tick_clock.h"

namespace mx {

WebSession::WebSession() : translator_(std::make_unique<MouseEventTranslator>()) {}

std::unique_ptr<WebSession> WebSession::Open(std::string& error) {
  // The page handles the keys itself (none of them plays the game); SDL must not swallow them.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no picture in this browser (") + SDL_GetError() + ")";
    return nullptr;
  }
  // From here an early return destroys the session, whose destructor shuts SDL down.
  std::unique_ptr<WebSession> session(new WebSession());
  session->platform_ = SdlPlatform::Open(/*windowed=*/true, error);
  if (!session->platform_) {
    error = "no picture in this browser (" + error + ")";
    return nullptr;
  }
  session->platform_->AttachWavePlayer(OpenSoundOrSilence());
  EmscriptenVisibilityChangeEvent visibility{};
  // Window events set the flag later; this gives it the page's state at opening.
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
    session->hidden_ = visibility.hidden;
  const uint64_t now = Now();
  session->clock_ = std::make_unique<TickClock>(now);
  return session;
}

WebSession::~WebSession() {
  // Members are destroyed only after this body, so the window is released explicitly while SDL
  // still runs.
  platform_.reset();
  SDL_Quit();
}

Platform& WebSession::platform() {
  return *platform_;
}

// The clock starts from this time, so PollTick's `now_ms` must be counted the same way.
uint64_t WebSession::Now() {
  return SDL_GetTicks64();
}

bool WebSession::Ticking() const {
  return !hidden_ && platform_->timer_on();
}

bool WebSession::PollTick(uint64_t now_ms, std::vector<InputEvent>& events) {
  SDL_Event event;
  // The queue is emptied before the tick test, so hiding takes effect in this very call and input
  // is gathered even when no tick follows.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_HIDDEN) hidden_ = true;
      if (event.window.event == SDL_WINDOWEVENT_SHOWN) hidden_ = false;
      continue;
    }
    const std::optional<SDL_Point> at = MouseEventPosition(event);
    if (!at) continue;
    const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
    translator_->Translate(event, platform_->Locate(at->x, at->y), ctrl, events);
  }
  // Back from a hidden tab the tick is late: it runs once, and the time away is not made up.
  if (!Ticking() || !clock_->IsDue(now_ms)) return false;
  clock_->TickStarted(now_ms);
  return true;
}

}  // namespace mx
