/*
 * Renders one icon design from signed distances and stores it either as a PNG per size or as a
 * single BMP built in memory. DrawIcon lays the shapes out on a 64-unit grid, so one set of
 * coordinates serves every size, and stacks them back to front through Over. Both outputs start
 * from its straight-alpha RGBA rows, and the BMP encoder only reorders them.
 */
#include "assetgen/icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "assetgen/bmp_out.h"
#include "assetgen/png_out.h"
#include "assetgen/shapes.h"

namespace mx::assetgen {

namespace {

struct Rgba {
  float r, g, b, a;
};

// `top` over `under`, both with straight alpha.
Rgba Over(Rgba under, float r, float g, float b, float alpha) {
  // Half-opaque 200 over half-opaque 100 gives a = 0.75 and (100 + 25) / 0.75, about 167.
  const float a = alpha + under.a * (1 - alpha);
  // With both layers fully transparent, mix would divide by zero.
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float top, float low) { return (top * alpha + low * under.a * (1 - alpha)) / a; };
  return {mix(r, under.r), mix(g, under.g), mix(b, under.b), a};
}

}  // namespace

std::vector<uint8_t> DrawIcon(int size) {
  std::vector<uint8_t> out(size_t(size) * size * 4);
  const float s = float(size) / 64.0f;  // drawn on a 64-unit grid
  struct Stone {
    Vec2 at;
    float r, g, b;
  };
  const Stone stones[] = {
      {{22, 25}, 220, 50, 40}, {{42, 25}, 240, 200, 40}, {{32, 42}, 50, 110, 230}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 p{(x + 0.5f) / s, (y + 0.5f) / s};
      // Dividing a distance by px turns grid units into output pixels, which Coverage expects; at
      // size 16 one pixel spans 4 units.
      const float px = 1.0f / s;  // one pixel in grid units
      Rgba c{0, 0, 0, 0};
      // The tile: dark blue-grey, lighter at the top.
      const float tile = SdRoundBox(p, {32, 32}, 30, 30, 9) / px;
      const float shade = 1.0f - p.y / 64.0f * 0.5f;
      c = Over(c, 40 * shade, 58 * shade, 72 * shade, Coverage(tile));
      // The field: a green hexagon with a glowing rim.
      const float hex = SdHexFlatTop(p, {32, 34}, 22) / px;
      // Scaling by c.a confines the field, rim and stones to the tile: outside it c.a is 0, so the
      // corners stay transparent.
      c = Over(c, 20, 60, 40, Coverage(hex) * c.a);
      // The absolute value turns the filled hexagon into a band 1.2 units to either side of its
      // edge.
      const float rim = std::abs(SdHexFlatTop(p, {32, 34}, 22)) - 1.2f;
      c = Over(c, 80, 240, 120, Coverage(rim / px) * c.a);
      // Three stones with a highlight.
      for (const Stone& st : stones) {
        const float d = SdCircle(p, st.at, 8.5f);
        const float light =
            std::clamp(1.0f - Length(p - (st.at + Vec2{-3, -3})) / 12.0f, 0.0f, 1.0f);
        const float k = 0.55f + 0.6f * light;
        // At full light k is 1.15, so a channel of 240 would reach 336 without the cap.
        c = Over(c, std::min(255.0f, st.r * k + 60 * light * light),
                 std::min(255.0f, st.g * k + 60 * light * light),
                 std::min(255.0f, st.b * k + 60 * light * light), Coverage(d / px) * c.a);
      }
      uint8_t* o = &out[(size_t(y) * size + x) * 4];
      o[0] = uint8_t(std::clamp(c.r, 0.0f, 255.0f) + 0.5f);
      o[1] = uint8_t(std::clamp(c.g, 0.0f, 255.0f) + 0.5f);
      o[2] = uint8_t(std::clamp(c.b, 0.0f, 255.0f) + 0.5f);
      o[3] = uint8_t(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return out;
}

bool WriteIcons(const std::string& dir, std::string& error) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(dir) / (n + "x" + n) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The temporary vector lives until the whole expression ends, so data() stays valid during the
    // call.
    if (!WritePngPixels(DrawIcon(size).data(), size, size, true, (folder / "miralux3.png").string(),
                        error))
      return false;
  }
  return true;
}

std::vector<uint8_t> EncodeWindowIcon() {
  constexpr int kSize = 64;
  const std::vector<uint8_t> rgba = DrawIcon(kSize);
  const uint32_t image_bytes = kSize * kSize * 4, header_bytes = 14 + 40;
  std::vector<uint8_t> out;
  // Emits the low byte first on any host, as BMP requires: put(54, 4) gives 54, 0, 0, 0.
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  out.push_back('B');
  out.push_back('M');
  put(header_bytes + image_bytes, 4);
  put(0, 4);
  put(header_bytes, 4);
  put(40, 4);
  put(kSize, 4);
  put(kSize, 4);  // rows bottom-up
  put(1, 2);
  put(32, 2);  // B, G, R and the alpha byte on top
  put(0, 4);
  put(image_bytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * kSize + x) * 4];
      // Four-byte pixels keep each row a multiple of 4 bytes, so no padding is needed.
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  return out;
}

bool WriteWindowIcon(const std::string& path, std::string& error) {
  return WriteFileBytes(EncodeWindowIcon(), path, error);
}

}  // namespace mx::assetgen
