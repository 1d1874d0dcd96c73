// One frame of a busy scene, pass by pass: the lit floor, the objects, the text, and all three.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "display/assets.h"
#include "display/floor.h"
#include "display/object_step.h"
#include "display/renderer.h"
#include "display/text_layer.h"

namespace mx {
namespace {

// Blank pictures of the sizes the real ones have, for when the generated ones are missing.
void UseBlankPictures(Assets& a) {
  for (int kind : {1, 6, 7}) a.Fonts[kind] = Surface(70, 42);
  for (int kind : {2, 4}) a.Fonts[kind] = Surface(150, 120);
  a.Fonts[3] = Surface(300, 240);
  a.FloorBitmap = Surface(640, 280);
  a.BitmapTable[2][1] = Surface(800, 600);
  a.BitmapTable[3][1] = Surface(64, 864);
  a.BitmapTable[4][1] = Surface(28, 208);
  a.BitmapTable[4][2] = Surface(27, 54);
  a.BitmapTable[4][3] = Surface(27, 150);
  a.BitmapTable[8][1] = Surface(450, 2100);
  for (auto& font : a.Fonts) font.SetTransparent(kMagenta565);
  for (auto& group : a.BitmapTable) {
    for (auto& bitmap : group) bitmap.Fill(MatchColour(90, 120, 200));
  }
  a.FloorBitmap.Fill(MatchColour(40, 40, 40));
  for (auto& font : a.Fonts) font.Fill(MatchColour(200, 255, 200));
}

void PlaceObjects(World& g, FrameOut& out) {
  struct Piece {
    int16_t group, index, depth;
  };
  constexpr Piece kPieces[] = {{4, 1, 90}, {4, 2, 80}, {4, 3, 85}, {8, 1, 104}};
  for (int s = 1; s <= 500; ++s) {
    const Piece& p = kPieces[s % 4];
    ObjectTable& o = g.Objects;
    o.InUse[s] = 1;
    o.BitmapGroup[s] = p.group;
    o.BitmapIndex[s] = p.index;
    o.Depth[s] = p.depth;
    o.Variant[s] = int16_t(g.Random.Between(1, 6));
    o.State[s] = int16_t(p.group == 8 ? g.Random.Between(1, 20) : g.Random.Between(1, 2));
    // A few lie across the edges, as stones and explosions do near the frame.
    o.PosX[s] = int16_t(g.Random.Between(-20, 820));
    o.PosY[s] = int16_t(g.Random.Between(-20, 620));
  }
  StepObjects(g, out, nullptr);
}

void PutTexts(World& g, FrameOut& out) {
  constexpr int kKinds[] = {1, 6, 7, 2, 3, 4};
  const std::string line = "PUNKTE 12345 SPIEL";  // 18 characters
  int glyphs = 0;
  for (int n = 0; glyphs < 2000; ++n) {
    const int kind = kKinds[n % 6];
    const int brightness = (kind == 2 || kind == 4) && n % 2 == 0 ? 160 : 0;
    const std::string text = line.substr(0, std::min<size_t>(line.size(), 2000 - glyphs));
    PutText(out, g.Random.Between(0, 500), g.Random.Between(0, 560), kind, brightness, text);
    glyphs += int(text.size());
  }
}

struct Scene {
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  Assets assets;
  Surface screen{800, 600};
  bool real_pictures = false;

  Scene() {
    std::string error;
    real_pictures = LoadAssets(assets, MX_BUILD_DIR "/res", error);
    if (!real_pictures) UseBlankPictures(assets);
    g->Random.Seed(2024);
    g->Brightness = 25000;
    BuildFloorTiles(*g);
    g->FloorTilesDrawn = g->FloorTileCount;
    for (int k = 1; k <= kMaxLights; ++k) {
      AddLight(*g, out, g->Random.Between(0, 800), g->Random.Between(0, 600), 1.0);
    }
    PlaceObjects(*g, out);
    PutTexts(*g, out);
  }

  void Label(benchmark::State& state) const {
    state.SetLabel(real_pictures ? "generated pictures" : "blank pictures of the real sizes");
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_FloorPass(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    LightFloor(*s.g, s.out);
    DrawFloor(*s.g, s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
  s.Label(state);
}

void BM_ObjectPass(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    DrawObjects(*s.g, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
  s.Label(state);
}

void BM_TextPass(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    DrawTextLayer(s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
  s.Label(state);
}

void BM_WholeFrame(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    s.screen.Fill(kBlack565);
    LightFloor(*s.g, s.out);
    RenderFrame(*s.g, s.out, s.assets, s.screen);
    benchmark::ClobberMemory();
  }
  s.Label(state);
}

BENCHMARK(BM_FloorPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mx
