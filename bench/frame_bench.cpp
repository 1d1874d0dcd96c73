// One busy frame, pass by pass, shaped like the game's busiest: 840 floor tiles under 50
// lights, 500 field marks of 28 x 26 (three depths, some across the screen's edges), 2000
// glyphs of 7 x 7, and the frame logic that puts them. Then the object and text passes at
// other sizes, to see how they grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "busy_scene.h"
#include "core/floor.h"
#include "core/object_step.h"
#include "core/text_layer.h"
#include "render/renderer.h"
#include "render/text_pass.h"

namespace mx {
namespace {

using bench::AddLights;
using bench::BusyScene;
using bench::PutTexts;
using bench::Ready;
using bench::Scene;
using bench::ThePictures;

void BM_BusyLight(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  for (auto _ : state) {
    LightFloor(*s.g, s.out);
    benchmark::ClobberMemory();
  }
}

// The busy scene's floor alone, and its objects alone, each with the black screen under it.
void BM_BusyFloor(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene s(*ThePictures(), 0, 0);
  for (auto _ : state) {
    RenderWholeFrame(*s.g, s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
}

void BM_BusyObjects(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene s(*ThePictures(), 500, 0);  // the busy scene's objects: the same draws from the seed
  s.g->FloorTilesDrawn = 0;
  for (auto _ : state) {
    RenderWholeFrame(*s.g, s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
}

void BM_BusyText(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  for (auto _ : state) {
    DrawTextLayer(s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
}

// What the frame does before drawing: empties the layer, shines the lights, puts the texts
// and steps the objects (on a world of its own, so the drawn scene stays as it is).
void FrameLogic(World& g, FrameOut& out) {
  ClearTextLayer(out);
  out.LightCount = 0;
  AddLights(g, out);
  PutTexts(g, out, 2000);
  StepObjects(g, out);
}

void BM_BusyFrameLogic(benchmark::State& state) {
  if (!Ready(state)) return;
  auto g = std::make_unique<World>(*BusyScene().g);
  auto out = std::make_unique<FrameOut>();
  for (auto _ : state) {
    FrameLogic(*g, *out);
    benchmark::ClobberMemory();
  }
}

// All of it, the black screen included, painted plainly (the game's painter paints again only
// what changed).
void BM_BusyWholeFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  auto g = std::make_unique<World>(*s.g);
  auto out = std::make_unique<FrameOut>();
  for (auto _ : state) {
    FrameLogic(*g, *out);
    LightFloor(*g, *out);
    RenderWholeFrame(*g, *out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_BusyLight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyWholeFrame)->Unit(benchmark::kMicrosecond);

// The object pass (over the black screen) by the number of objects (the table holds 900).
void BM_ObjectPass(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene s(*ThePictures(), int(state.range(0)), 0);
  s.g->FloorTilesDrawn = 0;
  for (auto _ : state) {
    RenderWholeFrame(*s.g, s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ObjectPass)->Arg(100)->Arg(500)->Arg(900)->Unit(benchmark::kMicrosecond);

void BM_TextPass(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene s(*ThePictures(), 0, int(state.range(0)));
  for (auto _ : state) {
    DrawTextLayer(s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextPass)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mx
