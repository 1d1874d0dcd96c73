#include "platform/sdl_platform.h"

#include <algorithm>
#include <filesystem>

namespace mx {

namespace {

// Made at the desktop's own size and place from the start, so that a bare X server without a
// window manager to honour the full-screen request still gets a window covering the screen.
SDL_Window* CreateFullScreenWindow() {
  SDL_Rect screen{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlPlatform::kWidth,
                  SdlPlatform::kHeight};
  SDL_GetDisplayBounds(0, &screen);
  return SDL_CreateWindow("MIRALUX3", screen.x, screen.y, screen.w, screen.h,
                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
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

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(bool windowed, std::string& error) {
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  PreferSoftwareWithoutGpu();
  p->window_ = windowed ? SDL_CreateWindow("MIRALUX3", SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0)
                        : CreateFullScreenWindow();
  if (!p->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  // Smooth scaling, since the desktop is rarely a whole multiple of 800 x 600.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
  if (!p->renderer_ || SDL_RenderSetLogicalSize(p->renderer_, kWidth, kHeight) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  p->texture_ = SDL_CreateTexture(p->renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                  kWidth, kHeight);
  if (!p->texture_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawColor(p->renderer_, 0, 0, 0, 255);
  return p;
}

SdlPlatform::~SdlPlatform() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlPlatform::Flip() {
  SDL_UpdateTexture(texture_, nullptr, back_.pixels().data(), kWidth * int(sizeof(uint16_t)));
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::PlayWave(int cue, int pan, int volume) {
  if (wave_player_) wave_player_->PlayWave(cue, pan, volume);
}

PointerSpot SdlPlatform::Locate(int event_x, int event_y) const {
  PointerSpot spot;
  spot.x = std::clamp(event_x, 0, kWidth - 1);
  spot.y = std::clamp(event_y, 0, kHeight - 1);
  int window_x = 0, window_y = 0, window_w = 0, window_h = 0;
  SDL_RenderLogicalToWindow(renderer_, float(event_x), float(event_y), &window_x, &window_y);
  SDL_GetWindowSize(window_, &window_w, &window_h);
  spot.in_window = window_x >= 0 && window_y >= 0 && window_x < window_w && window_y < window_h;
  return spot;
}

}  // namespace mx
