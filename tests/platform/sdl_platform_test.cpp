#include "platform/sdl_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace mx {
namespace {

// SDL's dummy video driver: a window and a software renderer in memory, no display needed.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    platform_.reset();
    SDL_Quit();
  }

  void Open(bool windowed) {
    std::string error;
    platform_ = SdlPlatform::Open(windowed, error);
    ASSERT_NE(platform_, nullptr) << error;
  }

  // A mouse move at window pixel (x, y), as the renderer hands it on in drawing-area pixels.
  SDL_Point MoveSeenAt(int x, int y) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(platform_->window());
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    SDL_Event got{};
    while (SDL_PollEvent(&got)) {
      if (got.type == SDL_MOUSEMOTION) return {got.motion.x, got.motion.y};
    }
    ADD_FAILURE() << "the move did not come back";
    return {};
  }

  // Resizes the window and lets the renderer hear of it.
  void Resize(int w, int h) {
    SDL_SetWindowSize(platform_->window(), w, h);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlPlatformTest, WindowIsCalledMiraluxAndIsThePicturesSize) {
  Open(true);
  EXPECT_STREQ(SDL_GetWindowTitle(platform_->window()), "MIRALUX3");
  int w = 0, h = 0;
  SDL_GetWindowSize(platform_->window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(platform_->shown().width(), 800);
  EXPECT_EQ(platform_->shown().height(), 600);
}

TEST_F(SdlPlatformTest, PointerIsInPicturePixelsAndOutsideOnTheBars) {
  Open(true);
  Resize(1000, 600);  // same height: a bar of 100 pixels left and right
  struct Case {
    int window_x, window_y;
    int x, y;
    bool in_window;
  };
  const std::vector<Case> cases = {
      {100, 0, 0, 0, true},        // top-left corner of the picture
      {550, 300, 450, 300, true},  // unscaled inside the picture
      {899, 599, 799, 599, true},  // bottom-right corner of the picture
      {50, 300, 0, 300, false},    // on the left bar: outside the picture, no click
      {960, 10, 799, 10, false},   // on the right bar
      {-30, 300, 0, 300, false},   // a captured pointer beyond the window
      {500, 700, 400, 599, false},
  };
  for (const Case& c : cases) {
    const SDL_Point seen = MoveSeenAt(c.window_x, c.window_y);
    const PointerSpot spot = platform_->Locate(seen.x, seen.y);
    EXPECT_EQ(spot.x, c.x) << c.window_x << "," << c.window_y;
    EXPECT_EQ(spot.y, c.y) << c.window_x << "," << c.window_y;
    EXPECT_EQ(spot.in_window, c.in_window) << c.window_x << "," << c.window_y;
  }
}

TEST_F(SdlPlatformTest, ScaledPointerMapsBackToTheSameDrawingAreaPixel) {
  Open(true);
  Resize(1600, 1300);  // twice the size, with bars of 50 pixels above and below
  const SDL_Point seen = MoveSeenAt(2 * 123 + 1, 50 + 2 * 456 + 1);
  const PointerSpot spot = platform_->Locate(seen.x, seen.y);
  EXPECT_EQ(spot.x, 123);
  EXPECT_EQ(spot.y, 456);
  const SDL_Point on_top_bar = MoveSeenAt(800, 20);
  EXPECT_EQ(platform_->Locate(on_top_bar.x, on_top_bar.y).y, 0);
}

// What the window shows at window pixel (x, y), as 888.
uint32_t ShownAt(SDL_Window* window, int x, int y) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) return 0xDEADBEEF;
  SDL_LockSurface(shown);
  uint32_t raw = 0;
  std::memcpy(&raw, static_cast<uint8_t*>(shown->pixels) + y * shown->pitch + x * 4, 4);
  SDL_UnlockSurface(shown);
  Uint8 r, g, b;
  SDL_GetRGB(raw, shown->format, &r, &g, &b);
  return uint32_t(r) << 16 | g << 8 | b;
}

// SDL widens 565 to 888 its own way; a step of the low bits is all that may differ.
bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 4) return false;
  }
  return true;
}

constexpr Rect kWhole{0, 0, 800, 600};

TEST_F(SdlPlatformTest, PresentShowsThePictureBetweenBlackBars) {
  Open(true);
  Resize(1000, 600);
  Surface picture(800, 600);
  picture.Fill(MatchColour(255, 0, 255));
  picture.row(599)[799] = MatchColour(255, 255, 255);
  picture.row(0)[0] = MatchColour(0, 255, 0);
  platform_->Present(picture, {&kWhole, 1});
  SDL_Window* window = platform_->window();
  EXPECT_EQ(ShownAt(window, 50, 300), 0x000000u);  // bar
  EXPECT_EQ(ShownAt(window, 950, 599), 0x000000u);
  EXPECT_PRED2(Near, ShownAt(window, 500, 300), 0xFF00FFu);  // picture
  EXPECT_PRED2(Near, ShownAt(window, 100, 0), 0x00FF00u);
  EXPECT_PRED2(Near, ShownAt(window, 899, 599), 0xFFFFFFu);
}

// One-pixel lines of white on black, shown 1.25 times as large: sharp keeps most of each line
// at full brightness with at most a pixel of blend beside it; smooth spreads every line.
TEST_F(SdlPlatformTest, SharpScalingKeepsThinLinesCrispWhereSmoothBlursThem) {
  auto full_pixels = [&](Scaling scaling) {
    DisplayConfig config;
    config.windowed = true;
    config.scaling = scaling;
    std::string error;
    platform_ = SdlPlatform::Open(config, error);
    EXPECT_NE(platform_, nullptr) << error;
    if (!platform_) return -1;
    Resize(1000, 750);
    Surface picture(800, 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; x += 4) picture.row(y)[x] = 0xFFFF;
    platform_->Present(picture, {&kWhole, 1});
    int full = 0, dark = 0;
    for (int x = 0; x < 1000; ++x) {
      const uint32_t shown = ShownAt(platform_->window(), x, 375);
      full += shown == 0xFFFFFFu;
      dark += shown == 0;
    }
    if (scaling == Scaling::Sharp) {
      EXPECT_GE(full + dark, 1000 - 200) << "a blended pixel a line";
    }
    return full;
  };
  const int sharp = full_pixels(Scaling::Sharp);
  const int smooth = full_pixels(Scaling::Smooth);
  EXPECT_GE(sharp, 150) << "200 lines, most of them still full white";
  EXPECT_LT(smooth, sharp / 2) << sharp;
}

// The dummy driver's screen is 1024 x 768: twice the picture does not fit and is reduced, with
// a line saying so; the window stays resizable.
TEST_F(SdlPlatformTest, WindowTooLargeForTheScreenIsReducedToFit) {
  DisplayConfig config;
  config.windowed = true;
  config.scale = 2;
  std::string error;
  platform_ = SdlPlatform::Open(config, error);
  ASSERT_NE(platform_, nullptr) << error;
  int w = 0, h = 0;
  SDL_GetWindowSize(platform_->window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_NE(SDL_GetWindowFlags(platform_->window()) & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_NE(platform_->size_note().find("--scale 2 does not fit"), std::string::npos)
      << platform_->size_note();
  platform_.reset();
  config.scale = 1;
  platform_ = SdlPlatform::Open(config, error);
  ASSERT_NE(platform_, nullptr) << error;
  EXPECT_EQ(platform_->size_note(), "");
}

TEST_F(SdlPlatformTest, PauseDimsTheShownPictureButNotTheKeptOne) {
  Open(true);
  Surface picture(800, 600);
  picture.Fill(MatchColour(255, 255, 255));
  platform_->Present(picture, {&kWhole, 1});
  platform_->ShowAgain(true);
  SDL_Window* window = platform_->window();
  const uint32_t corner = ShownAt(window, 5, 5);
  EXPECT_LT(corner & 0xFF, 0x80u) << "dimmed";
  EXPECT_GT(ShownAt(window, 258, 300), 0xC0C0C0u) << "the P of PAUSE";
  EXPECT_EQ(platform_->shown().pixels(), picture.pixels());
  platform_->ShowAgain(false);
  EXPECT_PRED2(Near, ShownAt(window, 5, 5), 0xFFFFFFu);
}

// The kept picture (for screenshots) follows the presented ones through their changed
// rectangles.
TEST_F(SdlPlatformTest, TheKeptPictureFollowsTheChangedRectangles) {
  Open(true);
  Surface picture(800, 600);
  picture.Fill(MatchColour(0, 0, 255));
  platform_->Present(picture, {&kWhole, 1});
  const Rect changed[] = {{0, 0, 10, 10}, {790, 590, 800, 600}};
  picture.Fill(MatchColour(255, 0, 0));
  platform_->Present(picture, changed);
  const Surface& kept = platform_->shown();
  EXPECT_EQ(kept.at(0, 0), MatchColour(255, 0, 0));
  EXPECT_EQ(kept.at(799, 599), MatchColour(255, 0, 0));
  EXPECT_EQ(kept.at(10, 10), MatchColour(0, 0, 255)) << "outside the rectangles";
  EXPECT_EQ(kept.at(400, 300), MatchColour(0, 0, 255));
}

// Writes `colour` straight onto the window's screen, behind the platform's back.
void Scribble(SDL_Window* window, uint8_t r, uint8_t g, uint8_t b) {
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  ASSERT_NE(screen, nullptr);
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, r, g, b));
}

// A present with nothing changed shows nothing, and one with a changed rectangle copies only
// what it reaches (SDL's software renderer keeps the rest of the screen); the pause redraws it
// all, its note in the painter's hand.
TEST_F(SdlPlatformTest, OnlyWhatChangedReachesTheScreen) {
  Open(true);
  SDL_Window* window = platform_->window();
  Surface picture(800, 600);
  picture.Fill(MatchColour(0, 0, 255));
  platform_->Present(picture, {&kWhole, 1});
  EXPECT_PRED2(Near, ShownAt(window, 400, 300), 0x0000FFu);
  Scribble(window, 0, 255, 0);
  platform_->Present(picture, {});
  EXPECT_EQ(ShownAt(window, 400, 300), 0x00FF00u) << "a still picture is not presented again";
  const Rect changed{0, 0, 40, 20};
  for (int y = changed.top; y < changed.bottom; ++y)
    for (int x = changed.left; x < changed.right; ++x) picture.row(y)[x] = MatchColour(255, 0, 0);
  platform_->Present(picture, {&changed, 1});
  EXPECT_PRED2(Near, ShownAt(window, 10, 10), 0xFF0000u);
  EXPECT_EQ(ShownAt(window, 400, 300), 0x00FF00u) << "outside the changed rectangle";
  int notes = 0;
  platform_->SetOverlayPainter([&notes](Surface& noted, Overlay overlay) {
    EXPECT_EQ(overlay, Overlay::kPause);
    noted.row(300)[400] = MatchColour(255, 255, 255);
    ++notes;
    return true;
  });
  platform_->ShowAgain(true);
  EXPECT_EQ(notes, 1);
  EXPECT_PRED2(Near, ShownAt(window, 400, 300), 0xFFFFFFu) << "the note";
  EXPECT_PRED2(Near, ShownAt(window, 500, 300), 0x0000FFu) << "the whole picture again";
  EXPECT_PRED2(Near, ShownAt(window, 10, 10), 0xFF0000u);
  EXPECT_EQ(platform_->shown().pixels(), picture.pixels()) << "the kept one untouched";
  platform_->ShowAgain(false);
  EXPECT_PRED2(Near, ShownAt(window, 400, 300), 0x0000FFu) << "the note taken away";
}

TEST_F(SdlPlatformTest, FullScreenTakesTheDesktopsOwnSize) {
  Open(false);
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
  int w = 0, h = 0;
  SDL_GetWindowSize(platform_->window(), &w, &h);
  EXPECT_EQ(w, desktop.w);
  EXPECT_EQ(h, desktop.h);
  EXPECT_NE(SDL_GetWindowFlags(platform_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

}  // namespace
}  // namespace mx
