// The busiest frame the benchmarks paint, shaped like the game's busiest: 840 floor tiles under
// 50 lights, field marks of 28 x 26 at three depths (some across the screen's edges), texts of
// 7 x 7 glyphs.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/assets.h"
#include "core/frame_out.h"
#include "render/draw_list.h"

namespace mx::bench {

void PutTexts(World& g, FrameOut& out, int glyphs);
void AddLights(World& g, FrameOut& out);

struct Scene {
  std::unique_ptr<World> g = std::make_unique<World>();
  std::unique_ptr<FrameOut> frame_out = std::make_unique<FrameOut>();
  FrameOut& out = *frame_out;
  const Assets& assets;
  Surface screen{800, 600};

  Scene(const Assets& a, int objects, int glyphs);
};

// The generated pictures, or null where they are missing.
const Assets* ThePictures();
// False, with the benchmark told why, where the pictures are missing.
bool Ready(benchmark::State& state);

// 500 field marks and 2000 glyphs.
Scene& BusyScene();
// Every copy the busy frame's passes make, in the order they make them: the floor's 840 tiles
// row by row, the field marks by depth (cut at the edges), the glyphs text by text.
const std::vector<DrawOp>& BusyFrameCopies();

}  // namespace mx::bench
