// The real screen: a window showing the 800 x 600 back buffer, scaled with its aspect ratio kept
// and black bars where the screen's shape differs.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/wave_player.h"

namespace mx {

// Where a mouse event happened: in pixels of the drawing area, pulled inside it when the pointer
// is on a bar, and whether it was over the window at all.
struct PointerSpot {
  int x = 0;
  int y = 0;
  bool in_window = false;
};

class SdlPlatform : public Platform {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  // Needs SDL's video started. Full screen on the desktop's own resolution, or a plain
  // 800 x 600 window. On failure returns null with SDL's reason in `error`.
  static std::unique_ptr<SdlPlatform> Open(bool windowed, std::string& error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Surface& BackBuffer() override { return back_; }
  void Flip() override;
  void SetTimerEnabled(bool on) override { timer_on_ = on; }
  void PlayWave(int cue, int pan, int volume) override;

  bool timer_on() const { return timer_on_; }
  // Sound stays silent until a player is attached.
  void AttachWavePlayer(std::unique_ptr<WavePlayer> player) { wave_player_ = std::move(player); }
  // Mouse event coordinates arrive already mapped to the drawing area by the renderer.
  PointerSpot Locate(int event_x, int event_y) const;
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlPlatform() : back_(kWidth, kHeight) {}

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Surface back_;
  bool timer_on_ = true;
  std::unique_ptr<WavePlayer> wave_player_;
};

}  // namespace mx
