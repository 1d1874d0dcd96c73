#include "platform/sdl_platform.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/pause_sign.h"
#include "platform/picture_scaler.h"

namespace mx {

namespace {

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// Made at the desktop's own size and place from the start, so that a bare X server without a
// window manager to honour the full-screen request still gets a window covering the screen.
SDL_Window* CreateFullScreenWindow() {
  SDL_Rect screen{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlPlatform::kWidth,
                  SdlPlatform::kHeight};
  SDL_GetDisplayBounds(0, &screen);
  return SDL_CreateWindow("MIRALUX3", screen.x, screen.y, screen.w, screen.h,
                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | kWindowFlags);
}

// Room left for a window's title bar and borders, which exist only once it is shown.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// The first display's area without panels and docks (the whole display where unknown).
SDL_Rect UsableDesktop() {
  SDL_Rect area{0, 0, SdlPlatform::kWidth, SdlPlatform::kHeight};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
  return area;
}

// Our generated icon on the window, for task bars and docks; none if it cannot be read.
void SetIcon(SDL_Window* window, const std::string& path) {
  if (path.empty()) return;
  SDL_Surface* icon = SDL_LoadBMP(path.c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Without a graphics device, GL is drawn by the processor at many times the memory and start-up
// time of SDL's own software renderer; one 800 x 600 picture a frame needs no more. A renderer
// asked for by name in the environment is left alone.
void PreferSoftwareWithoutGpu() {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return;
  std::error_code ec;
  if (std::filesystem::exists("/dev/dri", ec)) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Else the window's own picture would be made through GL after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The pointer of a replay or of the computer player: an arrow, its tip the pointer's place;
// 'X' is its dark rim, '.' its light inside.
constexpr const char* kPointerGlyph[] = {
    "X          ",  //
    "XX         ",  //
    "X.X        ",  //
    "X..X       ",  //
    "X...X      ",  //
    "X....X     ",  //
    "X.....X    ",  //
    "X......X   ",  //
    "X.......X  ",  //
    "X........X ",  //
    "X.....XXXXX",  //
    "X..X..X    ",  //
    "X.X X..X   ",  //
    "XX  X..X   ",  //
    "X    X..X  ",  //
    "     X..X  ",  //
    "      XX   ",  //
};

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const DisplayConfig& config, std::string& error) {
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  PreferSoftwareWithoutGpu();
  p->config_ = config;
  const SDL_Rect usable = UsableDesktop();
  const WindowScale fit = FitWindowScale(config.scale, usable.w - kFrameWidth,
                                         usable.h - kFrameHeight, kWidth, kHeight);
  p->config_.scale = fit.scale;
  if (config.windowed && fit.reduced) {
    p->size_note_ = "--scale " + std::to_string(config.scale) + " does not fit the screen (" +
                    std::to_string(usable.w) + " x " + std::to_string(usable.h) +
                    "); the window is " + std::to_string(kWidth * fit.scale) + " x " +
                    std::to_string(kHeight * fit.scale) + " (--scale " + std::to_string(fit.scale) +
                    ")";
  }
  if (config.windowed) {
    const int w = kWidth * fit.scale, h = kHeight * fit.scale;
    p->window_ =
        SDL_CreateWindow("MIRALUX3", usable.x + (usable.w - w) / 2,
                         usable.y + (usable.h - h + kFrameHeight / 2) / 2, w, h, kWindowFlags);
  } else {
    p->window_ = CreateFullScreenWindow();
  }
  if (!p->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SetIcon(p->window_, config.icon_path);
  SDL_SetWindowMinimumSize(p->window_, kWidth / 4, kHeight / 4);
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
  if (!p->renderer_ || !p->FitTexture(p->shown_.picture())) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  p->keeps_screen_ = SDL_GetRendererInfo(p->renderer_, &info) == 0 && info.name &&
                     std::string_view(info.name) == "software";
  SDL_SetRenderDrawColor(p->renderer_, 0, 0, 0, 255);
  return p;
}

SdlPlatform::~SdlPlatform() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

ScalePlan SdlPlatform::Plan() const {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  return PlanScaling(out_w, out_h, config_.scaling, kWidth, kHeight);
}

ViewRect SdlPlatform::View() const {
  return Plan().view;
}

bool SdlPlatform::FitTexture(const Surface& picture) {
  const ScalePlan plan = Plan();
  const bool same = texture_ && scaler_ && plan.view.w == plan_.view.w &&
                    plan.view.h == plan_.view.h && plan.prescale == plan_.prescale &&
                    plan.linear == plan_.linear;
  plan_ = plan;
  if (same) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  scaler_.reset();
  if (plan.view.w <= 0 || plan.view.h <= 0) return false;
  // The picture as shown, at the view's own size in 32 bits: copied to the screen unscaled.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               plan.view.w, plan.view.h);
  if (!texture_) return false;
  scaler_ = std::make_unique<PictureScaler>(plan, kWidth, kHeight);
  Upload(picture, Rect{0, 0, plan.view.w, plan.view.h});
  redraw_all_ = true;
  return true;
}

void SdlPlatform::Upload(const Surface& picture, const Rect& area) {
  if (IsEmpty(area)) return;
  const SDL_Rect locked{area.left, area.top, area.right - area.left, area.bottom - area.top};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &locked, &pixels, &pitch) != 0) return;
  scaler_->Scale(picture, area, pixels, pitch);
  SDL_UnlockTexture(texture_);
}

std::optional<SDL_Rect> SdlPlatform::PointerArea() const {
  if (!pointer_) return std::nullopt;
  const ViewRect& v = plan_.view;
  const int cell = std::max(1, v.w / kWidth);
  return SDL_Rect{v.x + pointer_->x * v.w / kWidth, v.y + pointer_->y * v.h / kHeight, 11 * cell,
                  int(std::size(kPointerGlyph)) * cell};
}

void SdlPlatform::Present(const Surface& picture, std::span<const Rect> changed) {
  shown_.Update(picture, changed);
  Show(shown_.picture(), changed);
}

void SdlPlatform::Show(const Surface& picture, std::span<const Rect> changed) {
  if (!FitTexture(picture)) return;
  if (ShowOverlay(picture)) return;
  const ViewRect& v = plan_.view;
  std::vector<SDL_Rect> dirty;
  for (const Rect& r : changed) {
    const Rect reach = scaler_->Reach(r);
    if (IsEmpty(reach)) continue;
    Upload(picture, reach);
    dirty.push_back(SDL_Rect{v.x + reach.left, v.y + reach.top, reach.right - reach.left,
                             reach.bottom - reach.top});
  }
  // A pointer that moved is taken away where it was and drawn where it is.
  const std::optional<SDL_Rect> pointer = PointerArea();
  const auto same_place = [](const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    return a.has_value() == b.has_value() && (!a || (a->x == b->x && a->y == b->y));
  };
  if (!same_place(pointer, shown_pointer_)) {
    if (shown_pointer_) dirty.push_back(*shown_pointer_);
    if (pointer) dirty.push_back(*pointer);
  } else if (pointer && !dirty.empty()) {
    dirty.push_back(*pointer);
  }
  // The mute mark too; where it stays, its place is copied again before it is drawn once more,
  // so its translucent red never piles up.
  const std::optional<SDL_Rect> mark = MuteMarkArea();
  if (!same_place(mark, shown_mark_)) {
    if (shown_mark_) dirty.push_back(*shown_mark_);
    if (mark) dirty.push_back(*mark);
  } else if (mark && !dirty.empty()) {
    dirty.push_back(*mark);
  }
  if (dirty.empty() && !redraw_all_) return;  // nothing to show that is not shown already
  if (redraw_all_ || !keeps_screen_) {
    Redraw(false);
    return;
  }
  // SDL's software renderer keeps the screen between presents: only what changed is copied.
  for (const SDL_Rect& d : dirty) {
    SDL_Rect to = d;
    const SDL_Rect view{v.x, v.y, v.w, v.h};
    if (!SDL_IntersectRect(&d, &view, &to)) continue;
    const SDL_Rect from{to.x - v.x, to.y - v.y, to.w, to.h};
    SDL_RenderCopy(renderer_, texture_, &from, &to);
  }
  DrawMuteMark(v);
  shown_mark_ = mark;
  DrawPointer(v);
  shown_pointer_ = pointer;
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::ShowAgain(bool paused) {
  overlay_ = paused ? Overlay::kPause : overlay_ == Overlay::kPause ? Overlay::kNone : overlay_;
  ShowAgain();
}

void SdlPlatform::ShowAgain() {
  redraw_all_ = true;
  Show(shown_.picture(), {});
}

bool SdlPlatform::ShowOverlay(const Surface& picture) {
  if (overlay_ == Overlay::kNone) {
    if (overlay_shown_) {
      // The texture holds the note: the picture comes back whole.
      overlay_shown_ = false;
      Upload(picture, Rect{0, 0, plan_.view.w, plan_.view.h});
      redraw_all_ = true;
    }
    return false;
  }
  Surface noted = picture;
  if (!overlay_painter_ || !overlay_painter_(noted, overlay_)) {
    // Nothing to write it with yet (before the pictures are loaded): the picture dimmed, and
    // the pause as blocks.
    Upload(picture, Rect{0, 0, plan_.view.w, plan_.view.h});
    overlay_shown_ = false;
    Redraw(overlay_ == Overlay::kPause || overlay_ == Overlay::kReplayPause);
    return true;
  }
  Upload(noted, Rect{0, 0, plan_.view.w, plan_.view.h});
  overlay_shown_ = true;
  Redraw(false);
  return true;
}

void SdlPlatform::Redraw(bool paused) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const ViewRect& v = plan_.view;
  const SDL_Rect dest{v.x, v.y, v.w, v.h};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  DrawMuteMark(v);
  shown_mark_ = MuteMarkArea();
  DrawPointer(v);
  shown_pointer_ = PointerArea();
  // While paused nothing else is shown; what comes next redraws the whole screen.
  redraw_all_ = paused;
  if (paused) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
    SDL_RenderFillRect(renderer_, &dest);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 230);
    for (const ViewRect& b : PauseBlocks(v)) {
      const SDL_Rect block{b.x, b.y, b.w, b.h};
      SDL_RenderFillRect(renderer_, &block);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  }
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::DrawPointer(const ViewRect& v) {
  if (!pointer_) return;
  // One glyph cell per picture pixel, so the arrow grows with the picture.
  const int cell = std::max(1, v.w / kWidth);
  const int left = v.x + pointer_->x * v.w / kWidth;
  const int top = v.y + pointer_->y * v.h / kHeight;
  for (int row = 0; row < int(std::size(kPointerGlyph)); ++row) {
    for (int col = 0; kPointerGlyph[row][col]; ++col) {
      const char c = kPointerGlyph[row][col];
      if (c == ' ') continue;
      if (c == 'X') {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      } else {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
      }
      const SDL_Rect block{left + col * cell, top + row * cell, cell, cell};
      SDL_RenderFillRect(renderer_, &block);
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
}

std::optional<SDL_Rect> SdlPlatform::MuteMarkArea() const {
  if (!mute_mark_) return std::nullopt;
  const ViewRect& v = plan_.view;
  const PictureRect& r = *mute_mark_;
  const int left = v.x + r.x * v.w / kWidth, top = v.y + r.y * v.h / kHeight;
  return SDL_Rect{left, top, v.x + (r.x + r.w) * v.w / kWidth - left + 1,
                  v.y + (r.y + r.h) * v.h / kHeight - top + 1};
}

// A slash from the lower left to the upper right, inside the rectangle by a tenth of its height:
// parallel lines one window pixel apart, each pixel drawn once, so the label shows through the
// translucent red; a dark edge above and below sets it off the green.
void SdlPlatform::DrawMuteMark(const ViewRect& v) {
  if (!mute_mark_) return;
  const PictureRect& r = *mute_mark_;
  const int inset = r.h / 10;
  const int x0 = v.x + (r.x + inset) * v.w / kWidth;
  const int x1 = v.x + (r.x + r.w - inset) * v.w / kWidth;
  const int y0 = v.y + (r.y + r.h - inset) * v.h / kHeight;
  const int y1 = v.y + (r.y + inset) * v.h / kHeight;
  const int unit = std::max(1, v.w / kWidth);
  const int half = 2 * unit;  // the red is four picture pixels high
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (int d = -half - unit; d < half + unit; ++d) {
    const bool edge = d < -half || d >= half;
    if (edge) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 120);
    } else {
      SDL_SetRenderDrawColor(renderer_, 255, 40, 30, 170);
    }
    SDL_RenderDrawLine(renderer_, x0, y0 + d, x1, y1 + d);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
}

bool SdlPlatform::full_screen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) !=
         0;
}

void SdlPlatform::ToggleFullScreen() {
  if (full_screen()) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    const SDL_Rect usable = UsableDesktop();
    const int w = kWidth * config_.scale, h = kHeight * config_.scale;
    SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowPosition(window_, usable.x + (usable.w - w) / 2,
                          usable.y + (usable.h - h + kFrameHeight / 2) / 2);
  } else {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

void SdlPlatform::PlayWave(int cue, int pan, int volume) {
  if (wave_player_) wave_player_->PlayWave(cue, pan, volume);
}

PointerSpot SdlPlatform::Locate(int event_x, int event_y) const {
  int win_w = 0, win_h = 0, out_w = 0, out_h = 0;
  SDL_GetWindowSize(window_, &win_w, &win_h);
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  return MapPointer(event_x, event_y, win_w, win_h, out_w, out_h, View(), kWidth, kHeight);
}

}  // namespace mx
