// Each fast pass against the plain one it replaces, on random scenes made to catch it out:
// equal depths everywhere, pictures of blobs and stray transparent pixels, copies that touch
// or cross the edges, lights that take light away or sit on a tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/floor.h"
#include "core/text_layer.h"
#include "platform/blit.h"
#include "render/depth_sort.h"

namespace mx {
namespace {

// The plain colour-keyed copy: every pixel tested.
void PlainCopy(Surface& dst, int x, int y, const Surface& src, const Rect& r) {
  for (int row = r.top; row < r.bottom; ++row) {
    for (int col = r.left; col < r.right; ++col) {
      const uint16_t p = src.at(col, row);
      if (p != src.transparent()) dst.row(y + row - r.top)[x + col - r.left] = p;
    }
  }
}

bool PlainAccepts(const Surface& dst, int x, int y, const Surface& src, const Rect& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  return w > 0 && h > 0 && r.left >= 0 && r.top >= 0 && r.right <= src.width() &&
         r.bottom <= src.height() && x >= 0 && y >= 0 && x + w <= dst.width() &&
         y + h <= dst.height();
}

// Runs of opaque pixels broken by single transparent ones and wide gaps, some rows empty.
Surface BlobPicture(int w, int h, uint16_t key, std::mt19937& random) {
  Surface s(w, h);
  s.SetTransparent(key);
  std::uniform_int_distribution<int> colour(0, 0xFFFF), chance(0, 9);
  for (int y = 0; y < h; ++y) {
    const bool empty_row = chance(random) == 0;
    bool opaque = chance(random) < 5;
    for (int x = 0; x < w; ++x) {
      if (chance(random) < 2) opaque = !opaque;
      uint16_t p = key;
      while (!empty_row && opaque && p == key) p = uint16_t(colour(random));
      s.row(y)[x] = p;
    }
  }
  return s;
}

// Every path by name, and the copy as the game chooses it (no path). A path this processor lacks
// falls back to the per-pixel one.
const std::optional<CopyPath> kEveryPath[] = {
    CopyPath::kPerPixel, CopyPath::kRuns, CopyPath::kAvx2Rows, CopyPath::kMaskedRows, std::nullopt};

std::string PathName(std::optional<CopyPath> path) {
  return path ? "path " + std::to_string(int(*path)) : "as chosen";
}

bool CopyBy(std::optional<CopyPath> path, Surface& dst, int x, int y, const Surface& src,
            const Rect& r, const OpaqueRuns& runs) {
  return path ? FastCopyBy(*path, dst, x, y, src, r, &runs) : FastCopy(dst, x, y, src, r, &runs);
}

TEST(FastPasses, EveryCopyPathWritesWhatThePlainCopyWrites) {
  std::mt19937 random(99);
  for (uint16_t key : {kBlack565, kMagenta565}) {
    for (int w : {1, 7, 31, 32, 33, 70, 800}) {
      const Surface src = BlobPicture(w, 40, key, random);
      const OpaqueRuns runs = FindOpaqueRuns(src);
      std::uniform_int_distribution<int> sx(-2, w + 1), sy(-2, 41), dx(-40, 850), dy(-40, 70);
      for (int n = 0; n < 150; ++n) {
        Rect r{sx(random), sy(random), sx(random), sy(random)};
        if (n % 2 == 0)
          r = {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom)};
        const int x = dx(random), y = dy(random);
        Surface expected(840, 60);
        expected.Fill(0x4321);
        const bool accepted = PlainAccepts(expected, x, y, src, r);
        if (accepted) PlainCopy(expected, x, y, src, r);
        for (std::optional<CopyPath> path : kEveryPath) {
          Surface got(840, 60);
          got.Fill(0x4321);
          ASSERT_EQ(CopyBy(path, got, x, y, src, r, runs), accepted);
          ASSERT_EQ(got.pixels(), expected.pixels())
              << PathName(path) << " width " << w << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(FastPasses, RunsOfAnotherPictureAreNotUsed) {
  std::mt19937 random(5);
  Surface src = BlobPicture(20, 20, kBlack565, random);
  const OpaqueRuns runs = FindOpaqueRuns(src);
  src.SetTransparent(kMagenta565);  // the runs were found for black
  Surface expected(40, 40), got(40, 40);
  PlainCopy(expected, 3, 4, src, {0, 0, 20, 20});
  FastCopy(got, 3, 4, src, {0, 0, 20, 20}, &runs);
  EXPECT_EQ(got.pixels(), expected.pixels());
}

// The plain additive draw: channel by channel, rounded, saturating.
void PlainAdd(Surface& dst, const Rect& d, const Surface& src, const Rect& r, bool skip,
              int strength) {
  const int scale = std::min(strength, 255);
  for (int y = std::max(d.top, 0); y < std::min(d.bottom, dst.height()); ++y) {
    for (int x = std::max(d.left, 0); x < std::min(d.right, dst.width()); ++x) {
      const int p = src.at(r.left + x - d.left, r.top + y - d.top), q = dst.at(x, y);
      if (skip && p == src.transparent()) continue;
      const int red = std::min((q >> 11) + ((p >> 11) * scale + 127) / 255, 31);
      const int green = std::min(((q >> 5) & 63) + (((p >> 5) & 63) * scale + 127) / 255, 63);
      const int blue = std::min((q & 31) + ((p & 31) * scale + 127) / 255, 31);
      dst.row(y)[x] = uint16_t(red << 11 | green << 5 | blue);
    }
  }
}

TEST(FastPasses, AdditiveDrawAddsWhatThePlainSumAdds) {
  std::mt19937 random(41);
  std::uniform_int_distribution<int> colour(0, 0xFFFF), size(1, 40), place(-45, 125);
  for (int strength : {1, 64, 128, 254, 255, 300}) {
    for (bool skip : {false, true}) {
      const Surface src = BlobPicture(50, 50, kMagenta565, random);
      for (int n = 0; n < 60; ++n) {
        const int w = size(random), h = size(random), x = place(random), y = place(random);
        const Rect d{x, y, x + w, y + h}, r{0, 0, w, h};
        Surface expected(120, 120);
        for (uint16_t& p : expected.pixels()) p = uint16_t(colour(random));
        Surface got = expected;
        const bool drawn = AdditiveDraw(got, d, src, r, skip, strength);
        if (drawn) PlainAdd(expected, d, src, r, skip, strength);
        ASSERT_EQ(got.pixels(), expected.pixels())
            << w << " x " << h << " at " << x << "," << y << ", strength " << strength;
      }
    }
  }
}

// Where a copy of w x h pixels lands: vectors reach past the row's end, so the places that
// matter are odd offsets, the destination's right and bottom edges, and sources that end
// where their picture ends.
struct NarrowPlace {
  const char* name;
  bool source_at_end;  // the bottom-right cell of its picture
  bool exact_width;    // the destination is as wide as the copy
  bool right, bottom;  // touching that edge of the destination
  int shift;           // pixels further right, from the left edge
};

constexpr NarrowPlace kNarrowPlaces[] = {
    {"top_left", false, false, false, false, 0},
    {"odd_offset", false, false, false, false, 1},
    {"right_edge", false, false, true, false, 0},
    {"bottom_right", true, false, true, true, 0},
    {"whole_width_bottom", true, true, false, true, 0},
    {"source_at_end_odd", true, false, false, true, 3},
};

struct NarrowCase {
  Rect source;
  int x, y;
  int dst_w, dst_h;
};

NarrowCase PlaceNarrow(const NarrowPlace& p, int w, int h, int margin) {
  NarrowCase c;
  c.source = p.source_at_end ? Rect{margin, margin, margin + w, margin + h} : Rect{0, 0, w, h};
  c.dst_w = p.exact_width ? w : w + 20;
  c.dst_h = h + 4;
  c.x = p.right ? c.dst_w - w : p.shift;
  c.y = p.bottom ? c.dst_h - h : 1;
  return c;
}

TEST(FastPasses, EveryCopyPathMatchesThePlainCopyAtEachNarrowWidth) {
  std::mt19937 random(123);
  for (int w = 1; w <= 40; ++w) {
    for (int h : {1, 2, 7}) {
      const uint16_t key = w % 2 == 0 ? kBlack565 : kMagenta565;
      const Surface src = BlobPicture(w + 3, h + 3, key, random);
      const OpaqueRuns runs = FindOpaqueRuns(src);
      for (const NarrowPlace& place : kNarrowPlaces) {
        const NarrowCase c = PlaceNarrow(place, w, h, 3);
        Surface expected(c.dst_w, c.dst_h);
        for (uint16_t& p : expected.pixels()) p = uint16_t(random());
        const Surface before = expected;
        PlainCopy(expected, c.x, c.y, src, c.source);
        for (std::optional<CopyPath> path : kEveryPath) {
          Surface got = before;
          ASSERT_TRUE(CopyBy(path, got, c.x, c.y, src, c.source, runs));
          ASSERT_EQ(got.pixels(), expected.pixels())
              << PathName(path) << ", " << w << " x " << h << ", " << place.name;
        }
      }
    }
  }
}

// Cells side by side (a text's glyphs) against the plain copy of each in turn: widths up to and
// past eight, steps that leave a gap, none or overlap, cells refused by the picture or the
// screen, cells in the picture's last rows, lines at the buffer's end.
TEST(FastPasses, CellsSideBySideWriteWhatEachPlainCopyWrites) {
  std::mt19937 random(321);
  std::uniform_int_distribution<int> pick(0, 1 << 20);
  for (int round = 0; round < 600; ++round) {
    const int w = 1 + pick(random) % 10, h = 1 + pick(random) % 9;
    // Every third round a text's own step, where two glyphs share a vector.
    const int step = round % 3 == 0 ? 8 : 5 + pick(random) % 8, count = 1 + pick(random) % 70;
    const uint16_t key = round % 2 == 0 ? kBlack565 : kMagenta565;
    const Surface src = BlobPicture(10 * w, 4 * h, key, random);
    const OpaqueRuns runs = FindOpaqueRuns(src);
    std::vector<Corner> corners;
    for (int k = 0; k < count; ++k) {
      // Columns -1 and 10 and row 4 lie outside the picture.
      const int column = pick(random) % 12 - 1, row = pick(random) % 9 == 0 ? 4 : pick(random) % 4;
      corners.push_back({column * w, row * h});
    }
    const int dst_w = 60 + pick(random) % 200, dst_h = h + pick(random) % 20;
    const int x = pick(random) % dst_w - 20;
    const int y = round % 5 == 0 ? dst_h - h : pick(random) % (dst_h + 2) - 1;
    Surface expected(dst_w, dst_h);
    for (uint16_t& p : expected.pixels()) p = uint16_t(random());
    Surface got = expected;
    for (int k = 0; k < count; ++k) {
      const Rect r{corners[k].left, corners[k].top, corners[k].left + w, corners[k].top + h};
      if (PlainAccepts(expected, x + k * step, y, src, r))
        PlainCopy(expected, x + k * step, y, src, r);
    }
    FastCopyRow(got, x, y, step, src, corners.data(), count, w, h, &runs);
    ASSERT_EQ(got.pixels(), expected.pixels()) << "round " << round << ": " << w << " x " << h
                                               << ", step " << step << " at " << x << ", " << y;
  }
}

TEST(FastPasses, AdditiveDrawMatchesThePlainSumAtEachNarrowWidth) {
  std::mt19937 random(321);
  for (int w = 1; w <= 40; ++w) {
    for (int h : {1, 7}) {
      const Surface src = BlobPicture(w + 3, h + 3, kMagenta565, random);
      for (const NarrowPlace& place : kNarrowPlaces) {
        const NarrowCase c = PlaceNarrow(place, w, h, 3);
        // Hanging over the right and bottom edges as well as touching them.
        for (int over : {0, 2}) {
          const int x = c.x + (place.right && over < w ? over : 0);
          const int y = c.y + (place.bottom && over < h ? over : 0);
          const Rect d{x, y, x + w, y + h};
          for (int strength : {77, 255}) {
            for (bool skip : {false, true}) {
              Surface expected(c.dst_w, c.dst_h);
              for (uint16_t& p : expected.pixels()) p = uint16_t(random());
              const Surface before = expected;
              PlainAdd(expected, d, src, c.source, skip, strength);
              for (VectorWidth vectors : {VectorWidth::k128, VectorWidth::k256}) {
                Surface got = before;
                ASSERT_TRUE(AdditiveDrawBy(vectors, got, d, src, c.source, skip, strength));
                ASSERT_EQ(got.pixels(), expected.pixels())
                    << (vectors == VectorWidth::k256 ? 256 : 128) << "-bit, " << w << " x " << h
                    << ", " << place.name << ", over " << over << ", strength " << strength;
              }
            }
          }
        }
      }
    }
  }
}

TEST(FastPasses, VeilHalvesWhatThePlainHalvingHalves) {
  std::mt19937 random(55);
  for (int w : {1, 5, 7, 8, 9, 15, 16, 17, 31, 33, 40, 490}) {
    for (int left : {0, 3}) {
      Surface expected(500, 6);
      for (uint16_t& p : expected.pixels()) p = uint16_t(random());
      const Surface before = expected;
      for (int y = 1; y < 5; ++y) {
        for (int x = left; x < left + w; ++x) {
          expected.row(y)[x] = uint16_t((expected.at(x, y) >> 1) & 0x7BEF);
        }
      }
      for (VectorWidth vectors : {VectorWidth::k128, VectorWidth::k256}) {
        Surface got = before;
        DarkenRectBy(vectors, got, left, 1, left + w, 5);
        ASSERT_EQ(got.pixels(), expected.pixels())
            << (vectors == VectorWidth::k256 ? 256 : 128) << "-bit, " << w << " wide";
      }
    }
  }
}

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
