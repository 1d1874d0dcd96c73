#include "platform/sdl_platform.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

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

// "PAUSE" in blocks of 5 x 7 cells, one string per row.
constexpr const char* kPauseGlyphs[7] = {
    "####   ###  #   #  ###  #####",  //
    "#   # #   # #   # #   # #    ",  //
    "#   # #   # #   # #     #    ",  //
    "####  ##### #   #  ###  #### ",  //
    "#     #   # #   #     # #    ",  //
    "#     #   # #   # #   # #    ",  //
    "#     #   #  ###   ###  #####",  //
};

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
  p->config_.scale = std::max(1, config.scale);
  p->window_ = config.windowed ? SDL_CreateWindow("MIRALUX3", SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, kWidth * p->config_.scale,
                                                  kHeight * p->config_.scale, kWindowFlags)
                               : CreateFullScreenWindow();
  if (!p->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(p->window_, kWidth / 4, kHeight / 4);
  // Nearest neighbour for sharp scaling (whole multiples), linear for smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY,
              config.scaling == Scaling::Smooth ? "linear" : "nearest");
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
  if (!p->renderer_) {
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

ViewRect SdlPlatform::View() const {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  return FitPicture(out_w, out_h, config_.scaling, kWidth, kHeight);
}

void SdlPlatform::Flip() {
  SDL_UpdateTexture(texture_, nullptr, back_.pixels().data(), kWidth * int(sizeof(uint16_t)));
  Present(false);
}

void SdlPlatform::Present(bool paused) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const ViewRect v = View();
  const SDL_Rect dest{v.x, v.y, v.w, v.h};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  DrawPointer(v);
  if (paused) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
    SDL_RenderFillRect(renderer_, &dest);
    // The word in blocks of 1/80 of the picture's width, centred.
    const int cell = std::max(1, v.w / 80);
    const int columns = int(std::char_traits<char>::length(kPauseGlyphs[0]));
    const int left = v.x + (v.w - columns * cell) / 2;
    const int top = v.y + (v.h - 7 * cell) / 2;
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 230);
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < columns; ++col) {
        if (kPauseGlyphs[row][col] != '#') continue;
        const SDL_Rect block{left + col * cell, top + row * cell, cell, cell};
        SDL_RenderFillRect(renderer_, &block);
      }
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

bool SdlPlatform::full_screen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) !=
         0;
}

void SdlPlatform::ToggleFullScreen() {
  if (full_screen()) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, kWidth * config_.scale, kHeight * config_.scale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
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
