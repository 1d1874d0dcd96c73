// Each fast form against the plain one it replaces, on random scenes made to catch it out:
// equal depths everywhere, lights that take light away or sit on a tile, texts past the layer.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/floor.h"
#include "core/text_layer.h"
#include "render/depth_sort.h"

namespace mx {
namespace {

// The selection sort whose exchanges the fast sort must replay.
void SelectionSort(std::vector<int16_t>& slot, std::vector<int16_t>& key) {
  const int n = int(slot.size()) - 1;
  for (int j = 1; j <= n; ++j) {
    int smallest = j;
    for (int i = j + 1; i <= n; ++i) {
      if (key[i] < key[smallest]) smallest = i;
    }
    std::swap(slot[j], slot[smallest]);
    std::swap(key[j], key[smallest]);
  }
}

TEST(FastPasses, DepthSortLeavesEqualDepthsWhereTheSelectionSortLeavesThem) {
  std::mt19937 random(2024);
  for (int count : {0, 1, 2, 3, 7, 64, 65, 500, 900, kMaxSorted}) {
    for (int depths : {1, 2, 3, 31, 32, 50, 30000}) {
      std::uniform_int_distribution<int> depth(-depths / 2, depths - depths / 2);
      std::vector<int16_t> slot(count + 1), key(count + 1);
      for (int i = 1; i <= count; ++i) {
        slot[i] = int16_t(i);
        key[i] = int16_t(depth(random));
      }
      std::vector<int16_t> plain_slot = slot, plain_key = key;
      SelectionSort(plain_slot, plain_key);
      SortByDepth(slot.data(), key.data(), count);
      ASSERT_EQ(slot, plain_slot) << count << " objects, " << depths << " depths";
      ASSERT_EQ(key, plain_key);
    }
  }
}

TEST(FastPasses, FloorLightIsTheSameAsThePlainFormulaTileByTile) {
  std::mt19937 random(31);
  struct Lights {
    const char* name;
    double low, high;  // intensity range
    int count;
  };
  const Lights cases[] = {{"dim", 0.0, 0.02, 50},    {"bright", 0.5, 8.0, 50},
                          {"few", 0.0, 3.0, 3},      {"none", 0.0, 0.0, 0},
                          {"taking", -2.0, 2.0, 50}, {"huge", 1e6, 1e9, 20}};
  for (const Lights& c : cases) {
    for (int drawn : {840, 837, 1, 0}) {
      auto g = std::make_unique<World>();
      g->Random.Seed(3);
      BuildFloorTiles(*g);
      g->FloorTilesDrawn = drawn;
      auto fast = std::make_unique<FrameOut>();
      std::uniform_int_distribution<int> x(-50, 850), y(-50, 650);
      std::uniform_real_distribution<double> intensity(c.low, c.high);
      for (int k = 1; k <= c.count; ++k) {
        LightSource& l = fast->LightList[++fast->LightCount];
        // Every fourth light sits exactly on a tile's corner.
        l.X = k % 4 == 0 ? 30 + 20 * (k % 30) : x(random);
        l.Y = k % 4 == 0 ? 30 + 20 * (k % 28) : y(random);
        l.Intensity = intensity(random);
      }
      auto plain = std::make_unique<FrameOut>(*fast);
      LightFloor(*g, *fast);
      for (int n = 1; n <= drawn; ++n) ComputeTileLight(*g, *plain, n);
      ASSERT_EQ(fast->TileLight, plain->TileLight) << c.name << ", " << drawn << " tiles";
    }
  }
}

// The text pass stops at TextCount, which draws the same only while no cell past it is filled.
TEST(FastPasses, NoCellPastTextCountHoldsAGlyph) {
  std::mt19937 random(8);
  auto out = std::make_unique<FrameOut>();
  std::uniform_int_distribution<int> length(0, 300), kind(0, 8), ch(0, 255);
  for (int frame = 0; frame < 6; ++frame) {
    ClearTextLayer(*out);
    // The last frames overrun the layer, where further characters land in the last cell.
    const int texts = frame < 4 ? 10 * frame : 60;
    for (int t = 0; t < texts; ++t) {
      std::string text(length(random), ' ');
      for (char& c : text) c = char(ch(random));
      PutText(*out, 10, 10, kind(random), 0, text);
    }
    for (int c = out->Text.TextCount + 1; c <= kTextCells; ++c) {
      ASSERT_EQ(out->Text.CellGlyph[c], -1) << "frame " << frame << ", cell " << c;
    }
  }
}

}  // namespace
}  // namespace mx
