// A picture in the screen's pixel format (RGB565), with the colour that copies leave out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mx {

// Edges of a rectangle; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Rect&) const = default;
};

constexpr bool IsEmpty(const Rect& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

// The RGB565 value a 24-bit colour becomes on the display.
constexpr uint16_t MatchColour(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

constexpr uint16_t kBlack565 = 0;
constexpr uint16_t kMagenta565 = MatchColour(255, 0, 255);

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height)
      : width_(width), height_(height), pixels_(size_t(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  uint16_t* row(int y) { return pixels_.data() + size_t(y) * width_; }
  const uint16_t* row(int y) const { return pixels_.data() + size_t(y) * width_; }
  uint16_t at(int x, int y) const { return row(y)[x]; }
  std::vector<uint16_t>& pixels() { return pixels_; }
  const std::vector<uint16_t>& pixels() const { return pixels_; }

  void Fill(uint16_t colour) { pixels_.assign(pixels_.size(), colour); }

  // Every new surface leaves out black until told otherwise.
  uint16_t transparent() const { return transparent_; }
  void SetTransparent(uint16_t colour) { transparent_ = colour; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint16_t> pixels_;
  uint16_t transparent_ = kBlack565;
};

}  // namespace mx
