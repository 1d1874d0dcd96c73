// The copies of a busy frame onto the back buffer with the game's own generated pictures (840
// floor tiles, 500 field marks of 28 x 26, 2000 glyphs of 7 x 7): our fast copy by each of its
// paths against SDL's colour-keyed blit, plain and run-length encoded; and the additive glyphs
// of a bright text screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "display/assets.h"
#include "platform/blit.h"
#include "platform/keyed_rows.h"
#include "platform/masked_copy.h"

namespace mx {
namespace {

struct Copy {
  int x, y;
  Rect src;
};

// `count` copies of w x h cells from a sheet of `columns` x `rows` cells, at random places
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

struct Sheet {
  const Surface* picture;
  const OpaqueRuns* runs;
  std::vector<Copy> copies;
};

struct BusyFrame {
  Assets assets;
  std::vector<Sheet> sheets;
  bool loaded = false;

  BusyFrame() {
    std::string error;
    loaded = LoadAssets(assets, MX_BUILD_DIR "/res", error);
    std::mt19937 random(12345);
    // 840 floor tiles: 30 x 28 tiles of 20 x 20 as the game lays them, each a random light.
    Sheet floor{&assets.FloorBitmap, &assets.FloorRuns, {}};
    std::uniform_int_distribution<int> light(1, 31);
    const int kind = 7 * 20;
    for (int i = 1; i <= 30; ++i) {
      for (int j = 1; j <= 28; ++j) {
        const int l = light(random) * 20;
        floor.copies.push_back({20 * i + 10, 20 * j + 10, {l, kind, l + 20, kind + 20}});
      }
    }
    sheets.push_back(floor);
    sheets.push_back({&assets.BitmapTable[4][1], &assets.BitmapRuns[4][1],
                      RandomCopies(500, 28, 26, 1, 8, random)});
    sheets.push_back(
        {&assets.Fonts[1], &assets.FontRuns[1], RandomCopies(2000, 7, 7, 10, 6, random)});
  }
};

const BusyFrame& Frame() {
  static const BusyFrame frame;
  return frame;
}

void OurCopies(benchmark::State& state, CopyPath path) {
  const BusyFrame& f = Frame();
  if (!f.loaded) state.SkipWithError("the generated pictures are missing");
  if (path == CopyPath::kMaskedRows && !CpuHasMaskedCopy()) {
    state.SkipWithError("this processor has no 512-bit masked rows");
  }
  if (path == CopyPath::kAvx2Rows && !CpuHasAvx2()) {
    state.SkipWithError("this processor has no 256-bit integer vectors");
  }
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Sheet& s : f.sheets) {
      for (const Copy& c : s.copies) FastCopyBy(path, back, c.x, c.y, *s.picture, c.src, s.runs);
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3340);
}
// As the game copies: the path chosen for each copy by its width and the processor.
void BM_OurCopiesChosen(benchmark::State& state) {
  const BusyFrame& f = Frame();
  if (!f.loaded) state.SkipWithError("the generated pictures are missing");
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Sheet& s : f.sheets) {
      for (const Copy& c : s.copies) FastCopy(back, c.x, c.y, *s.picture, c.src, s.runs);
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3340);
}
BENCHMARK(BM_OurCopiesChosen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, per_pixel, CopyPath::kPerPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, runs, CopyPath::kRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, avx2_rows, CopyPath::kAvx2Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, masked_rows, CopyPath::kMaskedRows)->Unit(benchmark::kMicrosecond);

// The same sheet as an SDL surface with its transparent colour as the colour key.
SDL_Surface* ToSdl(const Surface& s, bool rle) {
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, s.width(), s.height(), 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < s.height(); ++y) {
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    std::copy(s.row(y), s.row(y) + s.width(), row);
  }
  SDL_SetColorKey(out, SDL_TRUE, s.transparent());
  if (rle) SDL_SetSurfaceRLE(out, 1);
  return out;
}

void SdlColourKeyBlit(benchmark::State& state, bool rle) {
  const BusyFrame& f = Frame();
  if (!f.loaded) state.SkipWithError("the generated pictures are missing");
  std::vector<SDL_Surface*> sheets;
  for (const Sheet& s : f.sheets) sheets.push_back(ToSdl(*s.picture, rle));
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    SDL_FillRect(back, nullptr, 0);
    for (size_t k = 0; k < sheets.size(); ++k) {
      for (const Copy& c : f.sheets[k].copies) {
        SDL_Rect src{c.src.left, c.src.top, c.src.right - c.src.left, c.src.bottom - c.src.top};
        SDL_Rect dst{c.x, c.y, 0, 0};
        SDL_BlitSurface(sheets[k], &src, back, &dst);
      }
    }
    benchmark::DoNotOptimize(back->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 3340);
  for (SDL_Surface* s : sheets) SDL_FreeSurface(s);
  SDL_FreeSurface(back);
}
BENCHMARK_CAPTURE(SdlColourKeyBlit, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlColourKeyBlit, rle, true)->Unit(benchmark::kMicrosecond);

// 2000 glyphs of 15 x 15 added at half strength: items are pixels. As the game draws them,
// and in vectors of each width.
void AdditiveGlyphs(benchmark::State& state, bool chosen, VectorWidth vectors) {
  const BusyFrame& f = Frame();
  if (!f.loaded) state.SkipWithError("the generated pictures are missing");
  std::mt19937 random(777);
  const std::vector<Copy> glyphs = RandomCopies(2000, 15, 15, 10, 8, random);
  const Surface& font = f.assets.Fonts[2];
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Copy& c : glyphs) {
      const Rect d{c.x, c.y, c.x + 15, c.y + 15};
      if (chosen) {
        AdditiveDraw(back, d, font, c.src, true, 128);
      } else {
        AdditiveDrawBy(vectors, back, d, font, c.src, true, 128);
      }
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2000 * 225);
}
void BM_AdditiveGlyphs(benchmark::State& state) {
  AdditiveGlyphs(state, true, VectorWidth::k128);
}
BENCHMARK(BM_AdditiveGlyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdditiveGlyphs, v128, false, VectorWidth::k128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdditiveGlyphs, v256, false, VectorWidth::k256)->Unit(benchmark::kMicrosecond);

// The veil over the 490 x 480 board of a text screen: items are pixels.
void Veil(benchmark::State& state, bool chosen, VectorWidth vectors) {
  Surface back(800, 600);
  back.Fill(MatchColour(200, 180, 90));
  for (auto _ : state) {
    if (chosen) {
      DarkenRect(back, 100, 60, 590, 540);
    } else {
      DarkenRectBy(vectors, back, 100, 60, 590, 540);
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 490 * 480);
}
BENCHMARK_CAPTURE(Veil, chosen, true, VectorWidth::k128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Veil, v128, false, VectorWidth::k128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Veil, v256, false, VectorWidth::k256)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mx
