// One busy frame, pass by pass, shaped like the game's busiest: 840 floor tiles under 50
// lights, 500 field marks of 28 x 26 (three depths, some across the screen's edges), 2000
// glyphs of 7 x 7, and the frame logic that puts them. Then the object and text passes at
// other sizes, to see how they grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "display/assets.h"
#include "display/floor.h"
#include "display/object_step.h"
#include "display/picture_groups.h"
#include "display/renderer.h"
#include "display/text_layer.h"

namespace mx {
namespace {

void PlaceObjects(World& g, FrameOut& out, int count) {
  constexpr int16_t kDepths[] = {80, 85, 90};
  ObjectTable& o = g.Objects;
  for (int s = 1; s <= count; ++s) {
    o.InUse[s] = 1;
    o.BitmapGroup[s] = 4;
    o.BitmapIndex[s] = kCellPicture;
    o.Depth[s] = kDepths[g.Random.Between(0, 2)];
    o.Variant[s] = int16_t(g.Random.Between(1, 8));
    o.State[s] = 1;
    o.PosX[s] = int16_t(g.Random.Between(-10, 810));
    o.PosY[s] = int16_t(g.Random.Between(-10, 610));
  }
  StepObjects(g, out, nullptr);
}

void PutTexts(World& g, FrameOut& out, int glyphs) {
  constexpr int kKinds[] = {kSmallGreen, kSmallDarkGreen, kSmallWhite};
  const std::string line = "PUNKTE 12345 SPIEL";
  for (int n = 0, put = 0; put < glyphs; ++n) {
    const std::string text = line.substr(0, std::min<size_t>(line.size(), glyphs - put));
    PutText(out, g.Random.Between(0, 640), g.Random.Between(0, 590), kKinds[n % 3], 0, text);
    put += int(text.size());
  }
}

void AddLights(World& g, FrameOut& out) {
  for (int k = 1; k <= kMaxLights; ++k) {
    AddLight(g, out, g.Random.Between(0, 800), g.Random.Between(0, 600), 1.0);
  }
}

struct Scene {
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  const Assets& assets;
  Surface screen{800, 600};

  Scene(const Assets& a, int objects, int glyphs) : assets(a) {
    g->Random.Seed(2024);
    g->Brightness = 25000;
    BuildFloorTiles(*g);
    g->FloorTilesDrawn = g->FloorTileCount;
    AddLights(*g, out);
    PlaceObjects(*g, out, objects);
    PutTexts(*g, out, glyphs);
    LightFloor(*g, out);
  }
};

const Assets* ThePictures() {
  static Assets assets;
  static const bool loaded = [] {
    std::string error;
    return LoadAssets(assets, MX_BUILD_DIR "/res", error);
  }();
  return loaded ? &assets : nullptr;
}

Scene& BusyScene() {
  static Scene scene(*ThePictures(), 500, 2000);
  return scene;
}

bool Ready(benchmark::State& state) {
  if (ThePictures() != nullptr) return true;
  state.SkipWithError("the generated pictures are missing");
  return false;
}

void BM_BusyLight(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  for (auto _ : state) {
    LightFloor(*s.g, s.out);
    benchmark::ClobberMemory();
  }
}

void BM_BusyFloor(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  for (auto _ : state) {
    DrawFloor(*s.g, s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
}

void BM_BusyObjects(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  for (auto _ : state) {
    DrawObjects(*s.g, s.assets, s.screen);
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
  StepObjects(g, out, nullptr);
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

// All of it, the back buffer's black fill included.
void BM_BusyWholeFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = BusyScene();
  auto g = std::make_unique<World>(*s.g);
  auto out = std::make_unique<FrameOut>();
  for (auto _ : state) {
    s.screen.Fill(kBlack565);
    FrameLogic(*g, *out);
    LightFloor(*g, *out);
    RenderFrame(*g, *out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_BusyLight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyWholeFrame)->Unit(benchmark::kMicrosecond);

// The object pass by the number of objects (the table holds 900).
void BM_ObjectPass(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene s(*ThePictures(), int(state.range(0)), 0);
  for (auto _ : state) {
    DrawObjects(*s.g, s.assets, s.screen);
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
