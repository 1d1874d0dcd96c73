// One busy frame of copies onto the back buffer: our fast copy against SDL's colour-keyed blit,
// and the additive glyphs of a bright text screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/blit.h"

namespace mx {
namespace {

struct Copy {
  int x, y;
  Rect src;
};

// A sheet of cells, `transparent_share` of its pixels the transparent colour.
Surface MakeSheet(int width, int height, uint16_t transparent, double transparent_share,
                  std::mt19937& random) {
  Surface s(width, height);
  s.SetTransparent(transparent);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  std::uniform_int_distribution<int> colour(1, 0xFFFE);
  for (uint16_t& p : s.pixels()) {
    p = transparent;
    if (share(random) >= transparent_share) {
      while (p == transparent) p = uint16_t(colour(random));
    }
  }
  return s;
}

// `count` copies of cells of w x h from a sheet of `columns` x `rows` cells, at random places
// wholly on the 800 x 600 screen.
std::vector<Copy> RandomCopies(int count, int w, int h, int columns, int rows,
                               std::mt19937& random) {
  std::uniform_int_distribution<int> x(0, 800 - w), y(0, 600 - h);
  std::uniform_int_distribution<int> column(0, columns - 1), row(0, rows - 1);
  std::vector<Copy> copies;
  for (int i = 0; i < count; ++i) {
    const int cx = column(random) * w, cy = row(random) * h;
    copies.push_back({x(random), y(random), {cx, cy, cx + w, cy + h}});
  }
  return copies;
}

struct BusyFrame {
  Surface floor, objects, glyphs;
  std::vector<Copy> floor_copies, object_copies, glyph_copies;

  BusyFrame() {
    std::mt19937 random(12345);
    floor = MakeSheet(32 * 20, 14 * 20, kBlack565, 0.0, random);
    objects = MakeSheet(10 * 28, 10 * 26, kBlack565, 0.3, random);
    glyphs = MakeSheet(16 * 7, 6 * 7, kMagenta565, 0.5, random);
    // 840 floor tiles: 40 x 21 tiles of 20 x 20, each a random light and kind.
    std::uniform_int_distribution<int> light(1, 31), kind(1, 13);
    for (int ty = 0; ty < 21; ++ty) {
      for (int tx = 0; tx < 40; ++tx) {
        const int l = light(random) * 20, k = kind(random) * 20;
        floor_copies.push_back({tx * 20, ty * 20, {l, k, l + 20, k + 20}});
      }
    }
    object_copies = RandomCopies(500, 28, 26, 10, 10, random);
    glyph_copies = RandomCopies(2000, 7, 7, 16, 6, random);
  }
};

const BusyFrame& Frame() {
  static const BusyFrame frame;
  return frame;
}

void BM_BusyFrameFastCopy(benchmark::State& state) {
  const BusyFrame& f = Frame();
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Copy& c : f.floor_copies) FastCopy(back, c.x, c.y, f.floor, c.src);
    for (const Copy& c : f.object_copies) FastCopy(back, c.x, c.y, f.objects, c.src);
    for (const Copy& c : f.glyph_copies) FastCopy(back, c.x, c.y, f.glyphs, c.src);
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3340);
}
BENCHMARK(BM_BusyFrameFastCopy)->Unit(benchmark::kMicrosecond);

// The same sheet as an SDL surface with its transparent colour as the colour key.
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

void SdlCopies(SDL_Surface* sheet, const std::vector<Copy>& copies, SDL_Surface* back) {
  for (const Copy& c : copies) {
    SDL_Rect src{c.src.left, c.src.top, c.src.right - c.src.left, c.src.bottom - c.src.top};
    SDL_Rect dst{c.x, c.y, 0, 0};
    SDL_BlitSurface(sheet, &src, back, &dst);
  }
}

void BM_BusyFrameSdlColorKeyBlit(benchmark::State& state) {
  const BusyFrame& f = Frame();
  SDL_Surface* floor = ToSdl(f.floor);
  SDL_Surface* objects = ToSdl(f.objects);
  SDL_Surface* glyphs = ToSdl(f.glyphs);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    SDL_FillRect(back, nullptr, 0);
    SdlCopies(floor, f.floor_copies, back);
    SdlCopies(objects, f.object_copies, back);
    SdlCopies(glyphs, f.glyph_copies, back);
    benchmark::DoNotOptimize(back->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3340);
  for (SDL_Surface* s : {floor, objects, glyphs, back}) SDL_FreeSurface(s);
}
BENCHMARK(BM_BusyFrameSdlColorKeyBlit)->Unit(benchmark::kMicrosecond);

void BM_AdditiveGlyphs(benchmark::State& state) {
  std::mt19937 random(777);
  const Surface font = MakeSheet(16 * 15, 6 * 15, kMagenta565, 0.5, random);
  const std::vector<Copy> glyphs = RandomCopies(2000, 15, 15, 16, 6, random);
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Copy& c : glyphs) {
      AdditiveDraw(back, {c.x, c.y, c.x + 15, c.y + 15}, font, c.src, true, 128);
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_AdditiveGlyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mx
