// An RGB888 picture the generator draws into, with the few colour helpers every picture uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mx::assetgen {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour while it is being worked on: channels 0..255 as reals, not yet clamped.
struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
};

inline Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour operator-(Colour a, Colour b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Colour operator*(Colour a, float s) {
  return {a.r * s, a.g * s, a.b * s};
}
inline Colour operator*(Colour a, Colour b) {
  return {a.r * b.r / 255.0f, a.g * b.g / 255.0f, a.b * b.b / 255.0f};
}

inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kBlack{0, 0, 0};

Colour Mix(Colour a, Colour b, float t);
Rgb ToRgb(Colour c);
inline Colour ToColour(Rgb c) {
  return {float(c.r), float(c.g), float(c.b)};
}

// Black-keyed pictures: an opaque pixel must not turn into the key on the 16-bit display.
Rgb KeepOffBlack(Rgb c);
// Magenta-keyed pictures: an opaque pixel must not turn into the key either.
Rgb KeepOffMagenta(Rgb c);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = kBlack);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  const Rgb& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  const std::vector<Rgb>& pixels() const { return pixels_; }

  // Lays `c` over the pixel with coverage `alpha` (0..1); outside pixels are ignored.
  void Blend(int x, int y, Colour c, float alpha);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace mx::assetgen
