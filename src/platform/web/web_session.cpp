/*
 * Turns page calls into queued input events and clock answers for the game. Pointer, Escape and
 * Key append to one pending queue, and PollTick drains it in order and then decides whether a tick
 * starts. Holds and the platform's timer switch stop the ticks, but input is still handed over.
 */
#include "platform/web/web_session.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/mouse_events.h"
#include "platform/sdl_audio.h"
#include "platform/tick_clock.h"

namespace mx {

namespace {

int ButtonBit(MouseButton button) {
  return 1 << int(button);
}

Uint8 SdlButton(MouseButton button) {
  switch (button) {
    case MouseButton::Right:
      return SDL_BUTTON_RIGHT;
    case MouseButton::Middle:
      return SDL_BUTTON_MIDDLE;
    case MouseButton::Left:
      break;
  }
  return SDL_BUTTON_LEFT;
}

}  // namespace

WebSession::WebSession()
    : platform_(std::make_unique<CanvasPlatform>()),
      translator_(std::make_unique<MouseEventTranslator>()) {}

std::unique_ptr<WebSession> WebSession::Open(std::string& error) {
  if (SDL_Init(0) != 0) {
    error = std::string("SDL did not start (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<WebSession> session(new WebSession());
  session->platform_->AttachWavePlayer(OpenSoundOrSilence());
  session->clock_ = std::make_unique<TickClock>(Now());
  return session;
}

WebSession::~WebSession() {
  // The platform owns the attached wave player, so both go before SDL shuts down.
  platform_.reset();
  SDL_Quit();
}

uint64_t WebSession::Now() {
  return uint64_t(emscripten_get_now());
}

bool WebSession::Ticking() const {
  return holds_ == 0 && platform_->timer_on();
}

void WebSession::Pointer(int kind, MouseButton button, const PointerSpot& at, bool ctrl) {
  // The window's own translation, so a click is made by the same rule as on the desktop.
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  translator_->Translate(event, at, ctrl, pending_);
  if (kind == 0) return;
  event.type = kind == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SdlButton(button);
  translator_->Translate(event, at, ctrl, pending_);
}

void WebSession::Escape() {
  InputEvent escape;
  escape.kind = InputEvent::Kind::Escape;
  pending_.push_back(escape);
}

void WebSession::Key(char key) {
  if (!IsTypedKey(key)) return;
  InputEvent typed;
  typed.kind = InputEvent::Kind::Key;
  typed.key = key;
  pending_.push_back(typed);
}

void WebSession::SetHold(int holds) {
  // An unchanged mask returns early, which spares a full redraw.
  if (holds == holds_) return;
  holds_ = holds;
  platform_->ShowAgain((holds_ & (kPausedByKey | kBlurred)) != 0);
}

uint32_t WebSession::MillisecondsUntilDue(uint64_t now_ms) const {
  if (!Ticking()) return 250;
  return clock_->MillisecondsUntilDue(now_ms);
}

bool WebSession::PollTick(uint64_t now_ms, std::vector<InputEvent>& events) {
  // The press bits are cleared one call after the tick, so releases kept back for that tick can
  // now pass.
  if (ticked_) {
    pressed_since_tick_ = 0;
    ticked_ = false;
  }
  size_t taken = 0;
  for (; taken < pending_.size(); ++taken) {
    const InputEvent& e = pending_[taken];
    // Stopping here also keeps back everything queued behind the release, which preserves the
    // order. With Down and Up queued together, Down goes out now and Up stays until the first call
    // after a tick.
    if (e.kind == InputEvent::Kind::Up && (pressed_since_tick_ & ButtonBit(e.button)) != 0) break;
    if (e.kind == InputEvent::Kind::Down) pressed_since_tick_ |= ButtonBit(e.button);
    events.push_back(e);
  }
  pending_.erase(pending_.begin(), pending_.begin() + long(taken));
  // Back from a hidden tab the tick is late: it runs once, and the time away is not made up.
  if (!Ticking() || !clock_->IsDue(now_ms)) return false;
  clock_->TickStarted(now_ms);
  ticked_ = true;
  return true;
}

}  // namespace mx
