// The yardstick for the game's present: the least an SDL program can do to show a still
// 800 x 600 picture on a screen, 30 times a second. A 32-bit texture filled once, copied to the
// largest rectangle of its shape that fits, presented; the same renderer the game picks.
//   miralux3-bare-present [--window W H]   (full screen on the desktop by default)
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/viewport.h"

int main(int argc, char** argv) {
  // As the game does: SDL's own software renderer where there is no graphics device.
  std::error_code ec;
  if (!std::filesystem::exists("/dev/dri", ec)) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect screen{0, 0, 800, 600};
  SDL_GetDisplayBounds(0, &screen);
  Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
  if (argc == 4 && std::strcmp(argv[1], "--window") == 0) {
    screen = SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[2]),
                      std::atoi(argv[3])};
    flags = 0;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare present", screen.x, screen.y, screen.w, screen.h, flags);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, 800, 600)
                                  : nullptr;
  if (!texture) return 1;
  std::vector<Uint32> picture(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) picture[y * 800 + x] = Uint32((x / 4) << 16 | (y / 3) << 8 | 64);
  SDL_UpdateTexture(texture, nullptr, picture.data(), 800 * 4);
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const mx::ViewRect v = mx::FitPicture(w, h, mx::Scaling::Smooth);
    const SDL_Rect dest{v.x, v.y, v.w, v.h};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
    SDL_Delay(33);
  }
}
