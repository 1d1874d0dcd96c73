/*
 * Builds one crowded game frame from a fixed seed, so that benchmarks which ask for the same sizes
 * paint the same scene. The Scene constructor fills a world and its frame output, and the render
 * passes then read both. The pictures, the busy scene and its copy list are each made on first use
 * and kept. Ready must have returned true before the scene or the list is asked for.
 */
#include "busy_scene.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/floor.h"
#include "core/object_step.h"
#include "core/picture_groups.h"
#include "core/text_layer.h"
#include "render/renderer.h"

namespace mx::bench {

namespace {

// Slots count from 1. Positions may lie up to 10 pixels outside the 800 x 600 screen, so copies at
// the edges get cut too.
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
  StepObjects(g, out);
}

}  // namespace

// Spaces count as glyphs, and the last text is shortened to meet the total: 2000 glyphs make 111
// texts of 18 and one of 2.
void PutTexts(World& g, FrameOut& out, int glyphs) {
  constexpr int kKinds[] = {kSmallGreen, kSmallDarkGreen, kSmallWhite};
  constexpr std::string_view line = "PUNKTE 12345 SPIEL";
  for (int n = 0, put = 0; put < glyphs; ++n) {
    const std::string_view text = line.substr(0, std::min<size_t>(line.size(), glyphs - put));
    PutText(out, g.Random.Between(0, 640), g.Random.Between(0, 590), kKinds[n % 3], 0, text);
    put += int(text.size());
  }
}

void AddLights(World& g, FrameOut& out) {
  for (int k = 1; k <= kMaxLights; ++k) {
    AddLight(g, out, g.Random.Between(0, 800), g.Random.Between(0, 600), 1.0);
  }
}

Scene::Scene(const Assets& a, int objects, int glyphs) : assets(a) {
  g->Random.Seed(2024);
  g->Brightness = 25000;
  BuildFloorTiles(*g);
  g->FloorTilesDrawn = g->FloorTileCount;
  AddLights(*g, out);
  // Objects take their random numbers before the texts do, so the glyph count cannot move them.
  PlaceObjects(*g, out, objects);
  PutTexts(*g, out, glyphs);
  LightFloor(*g, out);
}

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

const std::vector<DrawOp>& BusyFrameCopies() {
  static const std::vector<DrawOp> copies = [] {
    const Scene& s = BusyScene();
    DrawList draws;
    draws.Begin(s.screen.width(), s.screen.height());
    RecordFloor(*s.g, s.out, s.assets, draws);
    RecordOverFloor(*s.g, s.out, s.assets, draws);
    return draws.ops();
  }();
  return copies;
}

}  // namespace mx::bench
