// The memory floor every other figure is read against: clearing one 800 x 600 RGB565 frame and
// writing it whole once more, the least any frame of the game can cost.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/surface.h"

namespace mx {
namespace {

void BM_MemoryFloor(benchmark::State& state) {
  Surface picture(800, 600);
  picture.Fill(MatchColour(90, 120, 200));
  Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(kBlack565);
    benchmark::ClobberMemory();
    std::memcpy(back.pixels().data(), picture.pixels().data(), picture.pixels().size() * 2);
    benchmark::DoNotOptimize(back.pixels().data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2 * 2);
}
BENCHMARK(BM_MemoryFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mx
