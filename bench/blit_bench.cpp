// The copies of the busy frame onto the back buffer with the game's own generated pictures (840
// floor tiles, 500 field marks of 28 x 26, 2000 glyphs of 7 x 7): our fast copy by each of its
// paths against SDL's colour-keyed blit, plain and run-length encoded, for the frame's own
// copies in its order and for the same copies scattered at random; and the additive glyphs of a
// bright text screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "busy_scene.h"
#include "core/assets.h"
#include "core/text_layer.h"
#include "platform/blit.h"
#include "platform/keyed_rows.h"
#include "platform/masked_copy.h"
#include "render/renderer.h"
#include "render/text_pass.h"

namespace mx {
namespace {

struct Copy {
  int x, y;
  Rect src;
  const Surface* picture;
  const OpaqueRuns* runs;
};

// `count` copies of w x h cells from a sheet of `columns` x `rows` cells, at random places
// wholly on the 800 x 600 screen.
std::vector<Copy> RandomCopies(int count, int w, int h, int columns, int rows,
                               const Surface* picture, const OpaqueRuns* runs,
                               std::mt19937& random) {
  std::uniform_int_distribution<int> x(0, 800 - w), y(0, 600 - h);
  std::uniform_int_distribution<int> column(0, columns - 1), row(0, rows - 1);
  std::vector<Copy> copies;
  for (int i = 0; i < count; ++i) {
    const int cx = column(random) * w, cy = row(random) * h;
    copies.push_back({x(random), y(random), {cx, cy, cx + w, cy + h}, picture, runs});
  }
  return copies;
}

// The busy frame's own copies, as its passes make them.
std::vector<Copy> FrameCopies() {
  std::vector<Copy> copies;
  if (bench::ThePictures() == nullptr) return copies;
  for (const DrawOp& op : bench::BusyFrameCopies()) {
    if (op.kind == DrawOp::kCopy) copies.push_back({op.x, op.y, op.src, op.picture, op.runs});
  }
  return copies;
}

// The same numbers of copies of the same pictures scattered at random over the screen, the
// tiles column by column: a frame with no order at all.
std::vector<Copy> ScatteredCopies() {
  std::vector<Copy> copies;
  const Assets* assets = bench::ThePictures();
  if (assets == nullptr) return copies;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> light(1, 31);
  const int kind = 7 * 20;
  for (int i = 1; i <= 30; ++i) {
    for (int j = 1; j <= 28; ++j) {
      const int l = light(random) * 20;
      copies.push_back({20 * i + 10,
                        20 * j + 10,
                        {l, kind, l + 20, kind + 20},
                        &assets->FloorBitmap,
                        &assets->FloorRuns});
    }
  }
  for (const Copy& c : RandomCopies(500, 28, 26, 1, 8, &assets->BitmapTable[4][1],
                                    &assets->BitmapRuns[4][1], random)) {
    copies.push_back(c);
  }
  for (const Copy& c :
       RandomCopies(2000, 7, 7, 10, 6, &assets->Fonts[1], &assets->FontRuns[1], random)) {
    copies.push_back(c);
  }
  return copies;
}

const std::vector<Copy>& CopiesOf(bool frame) {
  static const std::vector<Copy> ordered = FrameCopies(), scattered = ScatteredCopies();
  return frame ? ordered : scattered;
}

// Our copies onto a cleared back buffer: as the game chooses a path for each copy by its width
// and the processor, or all by one path.
void OurCopies(benchmark::State& state, bool frame, bool chosen, CopyPath path) {
  if (!bench::Ready(state)) return;
  if (!chosen && path == CopyPath::kMaskedRows && !CpuHasMaskedCopy()) {
    state.SkipWithError("this processor has no 512-bit masked rows");
  }
  if (!chosen && path == CopyPath::kAvx2Rows && !CpuHasAvx2()) {
    state.SkipWithError("this processor has no 256-bit integer vectors");
  }
  const std::vector<Copy>& copies = CopiesOf(frame);
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const Copy& c : copies) {
      if (chosen) {
        FastCopy(back, c.x, c.y, *c.picture, c.src, c.runs);
      } else {
        FastCopyBy(path, back, c.x, c.y, *c.picture, c.src, c.runs);
      }
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(copies.size()));
}
void BM_OurCopiesChosen(benchmark::State& state) {
  OurCopies(state, true, true, CopyPath::kPerPixel);
}
BENCHMARK(BM_OurCopiesChosen)->Unit(benchmark::kMicrosecond);
// The same picture as the frame's passes paint it: the black screen and the floor written
// together, the field marks (sorted by depth), the texts with their glyphs together.
void BM_OurPassesPicture(benchmark::State& state) {
  if (!bench::Ready(state)) return;
  const bench::Scene& s = bench::BusyScene();
  Surface back(800, 600);
  for (auto _ : state) {
    PaintFloorOnBlack(*s.g, s.out, s.assets, back);
    DrawObjects(*s.g, s.assets, back);
    DrawTextLayer(s.out, s.assets, back);
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OurPassesPicture)->Unit(benchmark::kMicrosecond);
// The same copies with each line of equal cells side by side (a text's glyphs) handed to one
// FastCopyRow call, as the text pass hands them: runs of copies of one picture's cells of one
// size at one height, each the last one's step further right.
struct CellLine {
  size_t first;
  int count, step;
  std::vector<Corner> corners;
};

std::vector<CellLine> LinesOf(const std::vector<Copy>& copies) {
  std::vector<CellLine> lines;
  for (size_t k = 0; k < copies.size(); ++k) {
    const Copy& c = copies[k];
    const int w = c.src.right - c.src.left, h = c.src.bottom - c.src.top;
    if (!lines.empty()) {
      CellLine& line = lines.back();
      const Copy& first = copies[line.first];
      const Copy& last = copies[line.first + size_t(line.count) - 1];
      const bool same_cells = first.picture == c.picture && first.y == c.y && w <= 8 &&
                              first.src.right - first.src.left == w &&
                              first.src.bottom - first.src.top == h;
      const int step = c.x - last.x;
      if (same_cells && step >= 8 && (line.count == 1 || step == line.step)) {
        line.step = step;
        line.corners.push_back({c.src.left, c.src.top});
        ++line.count;
        continue;
      }
    }
    lines.push_back({k, 1, 0, {{c.src.left, c.src.top}}});
  }
  return lines;
}

void BM_OurCopiesCellsTogether(benchmark::State& state) {
  if (!bench::Ready(state)) return;
  const std::vector<Copy>& copies = CopiesOf(true);
  const std::vector<CellLine> lines = LinesOf(copies);
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    for (const CellLine& line : lines) {
      const Copy& c = copies[line.first];
      if (line.count == 1) {
        FastCopy(back, c.x, c.y, *c.picture, c.src, c.runs);
        continue;
      }
      FastCopyRow(back, c.x, c.y, line.step, *c.picture, line.corners.data(), line.count,
                  c.src.right - c.src.left, c.src.bottom - c.src.top, c.runs);
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(copies.size()));
  state.counters["calls"] = double(lines.size());
}
BENCHMARK(BM_OurCopiesCellsTogether)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, per_pixel, true, false, CopyPath::kPerPixel)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, runs, true, false, CopyPath::kRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, avx2_rows, true, false, CopyPath::kAvx2Rows)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, masked_rows, true, false, CopyPath::kMaskedRows)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OurCopies, scattered, false, true, CopyPath::kPerPixel)
    ->Unit(benchmark::kMicrosecond);

// The frame's glyphs alone, one copy a call: at their places, and into one line of sixteen that
// stays in the first-level cache (what a lone glyph costs the processor, the memory left out),
// beside the same line of glyphs handed to FastCopyRow sixteen at a time.
enum class GlyphsInto { kTheirPlaces, kOneLine, kOneLineACall };
void LoneGlyphs(benchmark::State& state, GlyphsInto into) {
  if (!bench::Ready(state)) return;
  std::vector<Copy> glyphs;
  for (const Copy& c : CopiesOf(true)) {
    if (c.src.right - c.src.left <= 8) glyphs.push_back(c);
  }
  std::vector<Corner> corners;
  for (const Copy& c : glyphs) corners.push_back({c.src.left, c.src.top});
  constexpr int kLine = 16, kStep = 8;
  Surface back(800, 600);
  for (auto _ : state) {
    for (size_t k = 0; k < glyphs.size(); ++k) {
      const Copy& c = glyphs[k];
      if (into == GlyphsInto::kTheirPlaces) {
        FastCopy(back, c.x, c.y, *c.picture, c.src, c.runs);
      } else if (into == GlyphsInto::kOneLine) {
        FastCopy(back, 100 + int(k % kLine) * kStep, 100, *c.picture, c.src, c.runs);
      } else if (k % kLine == 0 && k + kLine <= glyphs.size()) {
        FastCopyRow(back, 100, 100, kStep, *c.picture, corners.data() + k, kLine,
                    c.src.right - c.src.left, c.src.bottom - c.src.top, c.runs);
      }
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(glyphs.size()));
}
BENCHMARK_CAPTURE(LoneGlyphs, their_places, GlyphsInto::kTheirPlaces)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoneGlyphs, one_line, GlyphsInto::kOneLine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoneGlyphs, one_line_a_call, GlyphsInto::kOneLineACall)
    ->Unit(benchmark::kMicrosecond);

// A picture as an SDL surface with its transparent colour as the colour key.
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

// The same copies through SDL_BlitSurface.
void SdlColourKeyBlit(benchmark::State& state, bool frame, bool rle) {
  if (!bench::Ready(state)) return;
  const std::vector<Copy>& copies = CopiesOf(frame);
  std::map<const Surface*, SDL_Surface*> sheets;
  for (const Copy& c : copies) {
    if (sheets.count(c.picture) == 0) sheets[c.picture] = ToSdl(*c.picture, rle);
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
BENCHMARK_CAPTURE(SdlColourKeyBlit, plain, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlColourKeyBlit, rle, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlColourKeyBlit, scattered, false, false)->Unit(benchmark::kMicrosecond);

// 2000 glyphs of 15 x 15 added at half strength: items are pixels. As the game draws them,
// and in vectors of each width.
void AdditiveGlyphs(benchmark::State& state, bool chosen, VectorWidth vectors) {
  if (!bench::Ready(state)) return;
  const Surface& font = bench::ThePictures()->Fonts[2];
  std::mt19937 random(777);
  const std::vector<Copy> glyphs = RandomCopies(2000, 15, 15, 10, 8, &font, nullptr, random);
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
