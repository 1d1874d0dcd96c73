#include "platform/window_session.h"

#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/bitmap_file.h"
#include "platform/input_batch.h"
#include "platform/mouse_events.h"
#include "platform/replay_pace.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"
#include "platform/shown_text.h"
#include "platform/tick_clock.h"

namespace mx {

namespace {

// SIGHUP (the terminal closed) and SIGQUIT end the game as SIGTERM does: SDL turns SIGTERM into
// a request to quit, so the recording gets its end line and the dump is written.
extern "C" void EndAsOnTerm(int) {
  ::kill(::getpid(), SIGTERM);
}

void EndOnHangUpAsOnTerm() {
  struct sigaction action {};
  action.sa_handler = EndAsOnTerm;
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGQUIT, &action, nullptr);
}

// How long "FOTO GESPEICHERT" stays over the picture after F12.
constexpr uint64_t kShotNoteMilliseconds = 2000;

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

// A window destroyed from outside (`xdotool windowclose`, a window manager killing it) makes the
// next drawing request fail with BadWindow or BadDrawable, and Xlib's default handler ends the
// process with status 1. Our handler takes such an error as the window being closed. Xlib is
// reached through the library SDL has already loaded, so the game does not link it.
std::atomic<bool> g_window_gone{false};

struct XErrorEventHead {  // the leading members of Xlib's XErrorEvent
  int type;
  void* display;
  unsigned long resourceid;
  unsigned long serial;
  unsigned char error_code;
};

int OnXError(void*, XErrorEventHead* error) {
  constexpr unsigned char kBadWindow = 3, kBadDrawable = 9;
  if (error && (error->error_code == kBadWindow || error->error_code == kBadDrawable)) {
    g_window_gone = true;
  }
  return 0;
}

void CatchXErrors() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*, XErrorEventHead*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetErrorHandler"))) set(&OnXError);
  dlclose(x11);  // SDL keeps it loaded
}

// The desktop file's name (data/<this>.desktop, whose StartupWMClass it is too): as the window's
// class, docks and task bars match the window to the entry and its icon.
constexpr const char* kDesktopId = "io.github.miralux3.Miralux3";

// SDL reads these from the environment when it makes the window; one set by the user stays.
void NameTheWindowClass() {
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}

// The key a name is typed with, 0 for the others. Keycodes follow the keyboard's layout, so
// a German keyboard's Z is Z.
char TypedKeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return char('A' + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return char('0' + (code - SDLK_0));
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return char('1' + (code - SDLK_KP_1));
  if (code == SDLK_KP_0) return '0';
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return kEnterKey;
  if (code == SDLK_BACKSPACE) return kBackspaceKey;
  return 0;
}

}  // namespace

struct WindowSession::Events {
  MouseEventTranslator translator;
};

WindowSession::WindowSession() : events_(std::make_unique<Events>()) {}

std::unique_ptr<WindowSession> WindowSession::Open(const DisplayConfig& config,
                                                   const std::string& screenshot_dir,
                                                   std::string& error) {
  SkipHopelessWayland();
  NameTheWindowClass();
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
  EndOnHangUpAsOnTerm();
  std::unique_ptr<WindowSession> session(new WindowSession());
  session->screenshot_dir_ = screenshot_dir;
  session->platform_ = SdlPlatform::Open(config, error);
  if (!session->platform_) {
    error = NoDisplay(error);
    return nullptr;  // the destructor ends SDL
  }
  CatchXErrors();
  if (const std::string& note = session->platform_->size_note(); !note.empty())
    std::fprintf(stderr, "miralux3: %s\n", Escaped(note).c_str());
  std::unique_ptr<WavePlayer> sound = OpenSoundOrSilence();
  session->close_sound_ = sound == nullptr;
  session->platform_->AttachWavePlayer(std::move(sound));
  // A driver that shows nothing, asked for by name (scripts and tests), has no focus to give.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible =
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  session->focused_ =
      invisible || (SDL_GetWindowFlags(session->platform_->window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  session->clock_ = std::make_unique<TickClock>(SDL_GetTicks64());
  return session;
}

WindowSession::~WindowSession() {
  if (g_window_gone && platform_) {
    // Every request about the destroyed window would fail; the process ends soon and takes
    // the rest with it.
    platform_->Abandon();
    platform_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  platform_.reset();
  SDL_Quit();
}

Platform& WindowSession::platform() {
  return *platform_;
}

bool WindowSession::full_screen() const {
  return platform_->full_screen();
}

void WindowSession::StartReplay() {
  pace_ = std::make_unique<ReplayPace>(SDL_GetTicks64());
  pending_.clear();
  ShowSpeed();
}

void WindowSession::ShowPointer(std::optional<PointerAt> at) {
  platform_->SetPointer(at);
}

void WindowSession::ShowMuteMark(std::optional<PictureRect> at) {
  platform_->SetMuteMark(at);
}

void WindowSession::ShowSpeed() {
  char title[64];
  std::snprintf(title, sizeof title, "MIRALUX3 - WIEDERGABE %gx%s", pace_->speed(),
                pace_->paused() ? " (paused)" : "");
  SDL_SetWindowTitle(platform_->window(), title);
}

bool WindowSession::Paused() const {
  return paused_ || !focused_ || (pace_ && pace_->paused());
}

bool WindowSession::Due(uint64_t now) const {
  return pace_ ? pace_->IsDue(now) : clock_->IsDue(now);
}

void WindowSession::TickStarted(uint64_t now) {
  if (pace_) {
    pace_->TickStarted(now);
  } else {
    clock_->TickStarted(now);
  }
}

uint32_t WindowSession::MillisecondsUntilDue(uint64_t now) const {
  return pace_ ? pace_->MillisecondsUntilDue(now) : clock_->MillisecondsUntilDue(now);
}

bool WindowSession::Ticking() const {
  return !Paused() && platform_->timer_on();
}

Overlay WindowSession::NoteDue(uint64_t now) const {
  // Paused by Space alone, the replay goes on with Space; by P (or the focus), as a game does.
  if (Paused())
    return pace_ && pace_->paused() && !paused_ ? Overlay::kReplayPause : Overlay::kPause;
  return now < shot_note_until_ ? Overlay::kShotSaved : Overlay::kNone;
}

void WindowSession::Show() {
  shown_paused_ = Paused();
  platform_->SetOverlay(NoteDue(SDL_GetTicks64()));
  platform_->ShowAgain();
}

void WindowSession::SetOverlayPainter(std::function<bool(Surface&, Overlay)> painter) {
  platform_->SetOverlayPainter(std::move(painter));
}

bool WindowSession::WaitForTick(std::vector<InputEvent>& batch) {
  if (close_sound_) {
    // Without a device SDL keeps looking for one, waking ten times a second; closing its sound
    // waits up to a tenth of a second for that search, spent here while the screen is still
    // black rather than before the window opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    close_sound_ = false;
  }
  SDL_Event event;
  for (;;) {
    while (SDL_PollEvent(&event)) {
      if (!Handle(&event)) return false;
    }
    if (g_window_gone) return false;
    const uint64_t now = SDL_GetTicks64();
    if (Paused() != shown_paused_ || NoteDue(now) != platform_->overlay()) Show();
    if (Ticking() && Due(now)) {
      TickStarted(now);
      TakeTickBatch(pending_, batch);
      return true;
    }
    // Sleep until an event comes, the next tick is due or the screenshot's note ends; while
    // paused the timer stands still.
    int wait = Ticking() ? int(MillisecondsUntilDue(now)) : -1;
    if (now < shot_note_until_) {
      const int note_left = int(shot_note_until_ - now);
      wait = wait < 0 ? note_left : std::min(wait, note_left);
    }
    const bool got =
        wait >= 0 ? SDL_WaitEventTimeout(&event, wait) != 0 : SDL_WaitEvent(&event) != 0;
    if (got && !Handle(&event)) return false;
    if (g_window_gone) return false;
  }
}

void WindowSession::SaveScreenshot() {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", std::localtime(&now));
  std::error_code ec;
  std::filesystem::create_directories(screenshot_dir_, ec);
  std::filesystem::path path;
  for (int n = 1;; ++n) {
    std::string name = "miralux3_";
    name.append(stamp);
    if (n > 1) name.append("_").append(std::to_string(n));
    name.append(".png");
    path = std::filesystem::path(screenshot_dir_) / name;
    if (!std::filesystem::exists(path, ec)) break;
  }
  std::string error;
  // The picture last presented, without the pointer or the pause drawn over it.
  if (SavePng(platform_->shown(), path.string(), error)) {
    std::printf("miralux3: screenshot saved to %s\n", Shown(path.string()).c_str());
    shot_note_until_ = SDL_GetTicks64() + kShotNoteMilliseconds;
    Show();
  } else {
    std::printf("miralux3: no screenshot: %s\n", Escaped(error).c_str());
  }
  std::fflush(stdout);
}

// Space, + and - steer the replay; Esc ends it. The rest are the keys of play.
bool WindowSession::HandleReplayKey(int sdl_keycode) {
  const uint64_t now = SDL_GetTicks64();
  switch (sdl_keycode) {
    case SDLK_SPACE:
      pace_->TogglePause(now);
      break;
    case SDLK_PLUS:
    case SDLK_EQUALS:  // + without Shift on many keyboards
    case SDLK_KP_PLUS:
      pace_->Faster(now);
      break;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      pace_->Slower(now);
      break;
    default:
      return true;
  }
  ShowSpeed();
  return true;
}

bool WindowSession::HandleKey(const void* sdl_event) {
  const SDL_KeyboardEvent& key = static_cast<const SDL_Event*>(sdl_event)->key;
  if (key.repeat) return true;
  const SDL_Keycode code = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (pace_ && code == SDLK_ESCAPE) return false;
  if (pace_ && !alt) HandleReplayKey(code);
  if (typing_ && !pace_ && !alt && (key.keysym.mod & KMOD_CTRL) == 0) {
    if (const char typed = TypedKeyOf(code)) {
      InputEvent event;
      event.kind = InputEvent::Kind::Key;
      event.key = typed;
      pending_.push_back(event);
      return true;
    }
  }
  if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
    platform_->ToggleFullScreen();
  } else if (code == SDLK_F12) {
    SaveScreenshot();
  } else if (code == SDLK_p && !alt) {
    paused_ = !paused_;
  } else if (code == SDLK_ESCAPE && !Paused()) {
    InputEvent escape;
    escape.kind = InputEvent::Kind::Escape;
    pending_.push_back(escape);
  }
  return true;
}

// A press made while paused and its release (even one after the pause) do nothing, so nothing
// acts after the pause; the release of a press made before it still lets go, and moves still
// move the pointer.
bool WindowSession::DroppedWhilePaused(const void* sdl_event) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdl_event);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (!Paused()) return false;
    pressed_in_pause_ |= 1u << (event.button.button & 31);
    return true;
  }
  if (event.type == SDL_MOUSEBUTTONUP) {
    const uint32_t bit = 1u << (event.button.button & 31);
    const bool dropped = (pressed_in_pause_ & bit) != 0;
    pressed_in_pause_ &= ~bit;
    return dropped;
  }
  return event.type == SDL_MOUSEWHEEL && Paused();
}

bool WindowSession::Handle(const void* sdl_event) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdl_event);
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_KEYDOWN) return HandleKey(sdl_event);
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        return false;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The texture still holds the last frame; show it again, fitted to the new size.
        Show();
        break;
      default:
        break;
    }
    return true;
  }
  const std::optional<SDL_Point> at = MouseEventPosition(event);
  if (!at || pace_) return true;  // a replay plays the recorded mouse alone
  if (DroppedWhilePaused(sdl_event)) return true;
  const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
  std::vector<InputEvent> translated;
  events_->translator.Translate(event, platform_->Locate(at->x, at->y), ctrl, translated);
  pending_.insert(pending_.end(), translated.begin(), translated.end());
  return true;
}

}  // namespace mx
