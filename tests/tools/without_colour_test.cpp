// What a player who cannot tell the colours apart still sees: stones of six different greys
// with large symbols, fields that carry their colour's symbol, a hover unlike any field colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assetgen/fields.h"
#include "assetgen/palette.h"
#include "assetgen/stones.h"
#include "assetgen/symbols.h"
#include "tools/generated_res.h"

namespace mx {
namespace {

constexpr int kStoneWidth = 27, kStoneHeight = 25;
constexpr int kFieldWidth = 28, kFieldHeight = 26;

// The grey a pixel of the 16-bit display shows, 0..255.
double Grey(uint16_t p) {
  const double r = (p >> 11) * 255 / 31.0, g = ((p >> 5) & 63) * 255 / 63.0,
               b = (p & 31) * 255 / 31.0;
  return 0.299 * r + 0.587 * g + 0.114 * b;
}

double MeanStoneGrey(const Surface& s, int colour) {
  double sum = 0;
  int count = 0;
  for (int y = (colour - 1) * kStoneHeight; y < colour * kStoneHeight; ++y)
    for (int x = 0; x < kStoneWidth; ++x)
      if (s.at(x, y) != kBlack565) sum += Grey(s.at(x, y)), ++count;
  return sum / count;
}

TEST(StonesWithoutColour, AnyTwoStonesDifferByAtLeast25Greys) {
  const Surface s = testing::LoadGenerated("steine/steinem.bmp");
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b) {
      EXPECT_GE(std::abs(MeanStoneGrey(s, a) - MeanStoneGrey(s, b)), 25.0)
          << "colours " << a << " and " << b << ": " << MeanStoneGrey(s, a) << " and "
          << MeanStoneGrey(s, b);
    }
}

TEST(StonesWithoutColour, SymbolsAreAtLeast14PixelsAcrossAndStayOnTheBall) {
  const assetgen::Vec2 centre{13.0f, 12.0f};
  for (int colour = 1; colour <= 6; ++colour) {
    int left = 99, right = -1, top = 99, bottom = -1;
    for (int y = 0; y < kStoneHeight; ++y)
      for (int x = 0; x < kStoneWidth; ++x) {
        const assetgen::Vec2 p{x + 0.5f, y + 0.5f};
        if (assetgen::SymbolDistance(colour, p, centre, assetgen::kStoneSymbolScale) >= 0) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
        // Well inside the ball's outline, radius 11.4.
        EXPECT_LT(assetgen::Length(p - centre), 10.5f) << colour << " at " << x << "," << y;
      }
    EXPECT_GE(std::max(right - left + 1, bottom - top + 1), 14) << colour;
    EXPECT_GE(std::min(right - left + 1, bottom - top + 1), 10) << colour;
  }
}

// How near a field's pixel is to the light face of its corner marks: 1 on it, 0 far off.
double Faceness(assetgen::Rgb p, assetgen::Rgb face) {
  const int d = std::abs(p.r - face.r) + std::abs(p.g - face.g) + std::abs(p.b - face.b);
  return std::max(0.0, 1.0 - d / 120.0);
}

// How badly `symbol`, drawn where the marks are, fits the rim's face pixels around them (squared
// differences of coverage): the field's own symbol must fit clearly better than any other.
double Misfit(const assetgen::Canvas& fields, int row, int symbol, assetgen::Rgb face) {
  double misfit = 0;
  for (float mx : assetgen::kFieldMarkX)
    for (int y = 0; y < kFieldHeight; ++y)
      for (int x = 0; x < kFieldWidth; ++x) {
        const assetgen::Vec2 p{x + 0.5f, y + 0.5f};
        if (std::abs(p.x - mx) > 5 || std::abs(p.y - assetgen::kFieldMarkY) > 5) continue;
        const float d = assetgen::SymbolDistance(symbol, p, {mx, assetgen::kFieldMarkY},
                                                 assetgen::kFieldMarkScale);
        const assetgen::Rgb pixel = fields.at(x, (row - 1) * kFieldHeight + y);
        if (pixel == assetgen::kBlack) continue;  // the marks are cut to the rim
        const double seen = Faceness(pixel, face);
        misfit += std::pow(seen - assetgen::Coverage(d), 2);
      }
  return misfit;
}

TEST(FieldsWithoutColour, EveryColouredFieldCarriesItsColoursSymbol) {
  const assetgen::Canvas& fields = testing::DrawnPicture("steine/felderm.bmp");
  for (int colour = 1; colour <= 6; ++colour) {
    SCOPED_TRACE("field colour " + std::to_string(colour));
    const assetgen::Rgb face =
        assetgen::ToRgb(assetgen::Mix(assetgen::StoneColour(colour), {255, 255, 255}, 0.6f));
    const double own = Misfit(fields, colour, colour, face);

    EXPECT_LT(own, 12.0);
    for (int other = 1; other <= 6; ++other) {
      if (other == colour) continue;
      EXPECT_GE(Misfit(fields, colour, other, face), own * 1.2) << "symbol " << other;
    }
  }
}

TEST(FieldsWithoutColour, TheDropHoverIsUnlikeEveryFieldColour) {
  const assetgen::Canvas& fields = testing::DrawnPicture("steine/felderm.bmp");
  auto mean = [&](int row) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = (row - 1) * kFieldHeight; y < row * kFieldHeight; ++y)
      for (int x = 0; x < kFieldWidth; ++x) {
        const assetgen::Rgb p = fields.at(x, y);
        if (p == assetgen::kBlack) continue;
        r += p.r, g += p.g, b += p.b, ++n;
      }
    return assetgen::Colour{float(r / n), float(g / n), float(b / n)};
  };
  const assetgen::Colour hover = mean(7);
  for (int colour = 1; colour <= 6; ++colour) {
    const assetgen::Colour d = hover - mean(colour);
    EXPECT_GT(std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b), 120) << "field colour " << colour;
  }
}

}  // namespace
}  // namespace mx
