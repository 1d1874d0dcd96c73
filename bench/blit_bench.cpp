// The busy frame's copies onto the back buffer with the game's own generated pictures (840 floor
// tiles, 500 field marks of 28 x 26, 2000 glyphs of 7 x 7): our keyed copy against SDL's
// colour-keyed blit; and the additive glyphs of a bright text screen, and the veil.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "busy_scene.h"
#include "platform/blit.h"

namespace mx {
namespace {

struct Copy {
  int x, y;
  Rect src;
  const Surface* picture;
};

// The busy frame's own copies, as its passes make them.
const std::vector<Copy>& FrameCopies() {
  static const std::vector<Copy> copies = [] {
    std::vector<Copy> list;
    if (bench::ThePictures() == nullptr) return list;
    for (const DrawOp& op : bench::BusyFrameCopies()) {
      if (op.kind == DrawOp::kCopy) list.push_back({op.x, op.y, op.src, op.picture});
    }
    return list;
  }();
  return copies;
}

void BM_FrameCopies(benchmark::State& state) {
  if (!bench::Ready(state)) return;
  const std::vector<Copy>& copies = FrameCopies();
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Copy& c : copies) KeyedCopy(back, c.x, c.y, *c.picture, c.src);
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(copies.size()));
}
BENCHMARK(BM_FrameCopies)->Unit(benchmark::kMicrosecond);

// A picture as an SDL surface with its transparent colour as the colour key.
SDL_Surface* ToSdl(const Surface& s) {
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, s.width(), s.height(), 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < s.height(); ++y) {
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    std::copy(s.row(y), s.row(y) + s.width(), row);
  }
  SDL_SetColorKey(out, SDL_TRUE, s.transparent());
  return out;
}

// The same copies through SDL_BlitSurface.
void BM_SdlColourKeyBlit(benchmark::State& state) {
  if (!bench::Ready(state)) return;
  const std::vector<Copy>& copies = FrameCopies();
  std::map<const Surface*, SDL_Surface*> sheets;
  for (const Copy& c : copies) {
    if (sheets.count(c.picture) == 0) sheets[c.picture] = ToSdl(*c.picture);
  }
  std::vector<SDL_Surface*> sheet_of;
  for (const Copy& c : copies) sheet_of.push_back(sheets[c.picture]);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    SDL_FillRect(back, nullptr, 0);
    for (size_t k = 0; k < copies.size(); ++k) {
      const Copy& c = copies[k];
      SDL_Rect src{c.src.left, c.src.top, c.src.right - c.src.left, c.src.bottom - c.src.top};
      SDL_Rect dst{c.x, c.y, 0, 0};
      SDL_BlitSurface(sheet_of[k], &src, back, &dst);
    }
    benchmark::DoNotOptimize(back->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(copies.size()));
  for (auto& [picture, sheet] : sheets) SDL_FreeSurface(sheet);
  SDL_FreeSurface(back);
}
BENCHMARK(BM_SdlColourKeyBlit)->Unit(benchmark::kMicrosecond);

// 2000 glyphs of 15 x 15 at random places added at half strength: items are pixels.
void BM_AdditiveGlyphs(benchmark::State& state) {
  if (!bench::Ready(state)) return;
  const Surface& font = bench::ThePictures()->Fonts[2];
  std::mt19937 random(777);
  std::uniform_int_distribution<int> x(0, 800 - 15), y(0, 600 - 15), column(0, 9), row(0, 7);
  std::vector<Copy> glyphs;
  for (int i = 0; i < 2000; ++i) {
    const int cx = column(random) * 15, cy = row(random) * 15;
    glyphs.push_back({x(random), y(random), {cx, cy, cx + 15, cy + 15}, &font});
  }
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Copy& c : glyphs) {
      AdditiveDraw(back, {c.x, c.y, c.x + 15, c.y + 15}, font, c.src, true, 128);
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2000 * 225);
}
BENCHMARK(BM_AdditiveGlyphs)->Unit(benchmark::kMicrosecond);

// The veil over the 490 x 480 board of a text screen: items are pixels.
void BM_Veil(benchmark::State& state) {
  Surface back(800, 600);
  back.Fill(MatchColour(200, 180, 90));
  for (auto _ : state) {
    DarkenRect(back, 100, 60, 590, 540);
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 490 * 480);
}
BENCHMARK(BM_Veil)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mx
