// Each copy path on each of the game's pictures, cell by cell at random places on the 800 x 600
// screen: which path is fastest for a copy of that width. Items are pixels copied.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "busy_scene.h"
#include "core/assets.h"
#include "platform/blit.h"
#include "platform/keyed_rows.h"
#include "platform/masked_copy.h"

namespace mx {
namespace {

// The picture and its runs are reached through functions because this table is set up before the
// pictures are loaded; a plain pointer would have nothing to point at yet. The cell may be
// narrower than the picture's real one, as the cut frames are.
struct Picture {
  const char* name;
  const Surface* (*surface)(const Assets&);
  const OpaqueRuns* (*runs)(const Assets&);
  int cell_w, cell_h;
};

// Widths the game copies: glyphs, floor tiles, stones, buttons, explosions, the frame; and
// the frame cut narrower, to see where the runs start to pay.
const Picture kPictures[] = {
    {"glyph7", [](const Assets& a) { return &a.Fonts[1]; },
     [](const Assets& a) { return &a.FontRuns[1]; }, 7, 7},
    {"glyph15", [](const Assets& a) { return &a.Fonts[2]; },
     [](const Assets& a) { return &a.FontRuns[2]; }, 15, 15},
    {"tile20", [](const Assets& a) { return &a.FloorBitmap; },
     [](const Assets& a) { return &a.FloorRuns; }, 20, 20},
    {"stone27", [](const Assets& a) { return &a.BitmapTable[4][3]; },
     [](const Assets& a) { return &a.BitmapRuns[4][3]; }, 27, 25},
    {"field28", [](const Assets& a) { return &a.BitmapTable[4][1]; },
     [](const Assets& a) { return &a.BitmapRuns[4][1]; }, 28, 26},
    {"glyph30", [](const Assets& a) { return &a.Fonts[3]; },
     [](const Assets& a) { return &a.FontRuns[3]; }, 30, 30},
    {"button64", [](const Assets& a) { return &a.BitmapTable[3][1]; },
     [](const Assets& a) { return &a.BitmapRuns[3][1]; }, 64, 48},
    {"blast75", [](const Assets& a) { return &a.BitmapTable[8][1]; },
     [](const Assets& a) { return &a.BitmapRuns[8][1]; }, 75, 75},
    {"frame100", [](const Assets& a) { return &a.BitmapTable[2][1]; },
     [](const Assets& a) { return &a.BitmapRuns[2][1]; }, 100, 600},
    {"frame200", [](const Assets& a) { return &a.BitmapTable[2][1]; },
     [](const Assets& a) { return &a.BitmapRuns[2][1]; }, 200, 600},
    {"frame400", [](const Assets& a) { return &a.BitmapTable[2][1]; },
     [](const Assets& a) { return &a.BitmapRuns[2][1]; }, 400, 600},
    {"frame800", [](const Assets& a) { return &a.BitmapTable[2][1]; },
     [](const Assets& a) { return &a.BitmapRuns[2][1]; }, 800, 600},
};

// Enough copies of random cells to cover about two screens' worth of pixels.
void CopyByWidth(benchmark::State& state, const Picture& picture, CopyPath path, bool chosen) {
  if (!bench::Ready(state)) return;
  const Assets* assets = bench::ThePictures();
  const Surface& src = *picture.surface(*assets);
  const OpaqueRuns* runs = picture.runs(*assets);
  struct Copy {
    int x, y;
    Rect cell;
  };
  // The fixed seed gives every path the same cells at the same places for a given picture, so
  // their times can be compared.
  std::mt19937 random(4242);
  std::uniform_int_distribution<int> x(0, 800 - picture.cell_w), y(0, 600 - picture.cell_h);
  // Whole cells only: the division drops a partial column or row at the edge. The picture must
  // hold at least one cell, or the upper bound would be -1.
  std::uniform_int_distribution<int> column(0, src.width() / picture.cell_w - 1);
  std::uniform_int_distribution<int> row(0, src.height() / picture.cell_h - 1);
  // 960000 is twice 800 x 600. A 7 x 7 glyph gets 19591 copies, the full 800 x 600 frame 2.
  const int count = std::max(1, 960000 / (picture.cell_w * picture.cell_h));
  std::vector<Copy> copies;
  // All places are drawn before the timed loop, which then holds no random number work.
  for (int i = 0; i < count; ++i) {
    const int cx = column(random) * picture.cell_w, cy = row(random) * picture.cell_h;
    copies.push_back({x(random), y(random), {cx, cy, cx + picture.cell_w, cy + picture.cell_h}});
  }
  // Not cleared between rounds, so that only copying is timed; later copies simply paint over
  // earlier ones.
  Surface back(800, 600);
  for (auto _ : state) {
    for (const Copy& c : copies) {
      if (chosen) {
        FastCopy(back, c.x, c.y, src, c.cell, runs);
      } else {
        FastCopyBy(path, back, c.x, c.y, src, c.cell, runs);
      }
    }
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  // Transparent pixels of a cell count as items too, so the rate is per cell area and can be
  // compared across widths.
  state.SetItemsProcessed(state.iterations() * count * picture.cell_w * picture.cell_h);
}

// Setting this constant registers the benchmarks as a side effect, before main runs; its value is
// not used. It reads kPictures, which must stay above it in this file, since objects here are
// initialised in the order they are defined.
const bool kRegistered = [] {
  struct Path {
    const char* name;
    CopyPath path;
    bool chosen;
  };
  // The path given for "chosen" is only a filler: CopyByWidth ignores it when the flag is set and
  // lets FastCopy decide.
  std::vector<Path> paths = {{"chosen", CopyPath::kPerPixel, true},
                             {"per_pixel", CopyPath::kPerPixel, false},
                             {"runs", CopyPath::kRuns, false}};
  // The vector paths are listed only where the processor has them; running one elsewhere could
  // stop the whole benchmark on an illegal instruction.
  if (CpuHasAvx2()) paths.push_back({"avx2_rows", CopyPath::kAvx2Rows, false});
  if (CpuHasMaskedCopy()) paths.push_back({"masked_rows", CopyPath::kMaskedRows, false});
  for (const Picture& picture : kPictures) {
    for (const Path& p : paths) {
      const std::string name = std::string("CopyByWidth/") + picture.name + "/" + p.name;
      benchmark::RegisterBenchmark(name.c_str(), CopyByWidth, picture, p.path, p.chosen)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace mx
