// The window's icon file: a 64 x 64 BMP that SDL reads with its transparency.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "assetgen/icon.h"

namespace mx::assetgen {
namespace {

TEST(WindowIcon, SdlReadsItWithTransparentCornersAndTheDrawnMiddle) {
  std::vector<uint8_t> bytes = EncodeWindowIcon();
  // The stream reads straight from `bytes` without copying them; the final 1 makes SDL close the
  // stream, even when loading fails.
  SDL_Surface* read = SDL_LoadBMP_RW(SDL_RWFromMem(bytes.data(), int(bytes.size())), 1);
  ASSERT_NE(read, nullptr) << SDL_GetError();
  EXPECT_EQ(read->w, 64);
  EXPECT_EQ(read->h, 64);
  // Without an alpha mask SDL_GetRGBA reports 255 for every pixel, so the opaque middle would
  // match by default.
  ASSERT_NE(read->format->Amask, 0u);
  auto at = [&](int x, int y, Uint8& r, Uint8& g, Uint8& b, Uint8& a) {
    Uint32 raw = 0;
    std::memcpy(&raw, static_cast<uint8_t*>(read->pixels) + y * read->pitch + x * 4, 4);
    SDL_GetRGBA(raw, read->format, &r, &g, &b, &a);
  };
  const std::vector<uint8_t> drawn = DrawIcon(64);
  Uint8 r, g, b, a;
  at(0, 0, r, g, b, a);
  EXPECT_EQ(a, 0) << "a transparent corner";
  at(32, 40, r, g, b, a);
  // Four bytes a pixel, row after row: (40 * 64 + 32) * 4 = byte 10368.
  const uint8_t* want = &drawn[(40 * 64 + 32) * 4];
  EXPECT_EQ(r, want[0]);
  EXPECT_EQ(g, want[1]);
  EXPECT_EQ(b, want[2]);
  EXPECT_EQ(a, want[3]);
  EXPECT_EQ(a, 255);
  SDL_FreeSurface(read);
}

}  // namespace
}  // namespace mx::assetgen
