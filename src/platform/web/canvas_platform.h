// The page's canvas as the game's screen. Its backing store is in device pixels (the page sizes
// it); the 800 x 600 picture is placed and scaled by the desktop's own rule (PlanScaling) and
// drawn by the page, only where it changed since it was last shown. Nothing of SDL in it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display_config.h"
#include "platform/platform.h"
#include "platform/shown_picture.h"
#include "platform/viewport.h"
#include "platform/wave_player.h"

namespace mx {

class CanvasPlatform : public Platform {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  CanvasPlatform();

  // Hands the page the part of the picture that changed; nothing when none did.
  void Present(const Surface& picture, std::span<const Rect> changed) override;
  void SetTimerEnabled(bool on) override { timer_on_ = on; }
  void PlayWave(int cue, int pan, int volume) override;

  bool timer_on() const { return timer_on_; }
  void AttachWavePlayer(std::unique_ptr<WavePlayer> player) { wave_player_ = std::move(player); }

  // Shows the kept picture again at the canvas's present size, dimmed with "PAUSE" when paused.
  void ShowAgain(bool paused);
  void SetScaling(Scaling scaling);
  // A red stroke across this part of the picture whenever it is shown (the sound switched off,
  // over the SOUND button), drawn by the page over the picture, never into it; nullopt for none.
  void SetMuteMark(std::optional<PictureRect> at);
  // Where a point of the canvas's backing store (device pixels) falls in the picture.
  PointerSpot Locate(double device_x, double device_y) const;
  // The picture's place on the backing store.
  ViewRect View() const;
  // How many picture updates went to the page (for the tests of "no paint when still").
  int64_t shown() const { return shown_count_; }

 private:
  // Hands the page one part of the kept picture, blown up by the plan's multiple, for its place
  // on the canvas; `whole` for the whole picture anew.
  void DrawPart(const Rect& part, const ScalePlan& plan, bool whole);
  // The picture's rectangle under the mark, inside the picture.
  static Rect MarkRect(const PictureRect& r);
  // Draws the mark's place afresh and the mark over it.
  void DrawMark(const ScalePlan& plan);

  ShownPicture shown_;         // what the page shows
  std::vector<uint8_t> rgba_;  // one part, widened and blown up for the page
  Scaling scaling_ = Scaling::Sharp;
  bool timer_on_ = true;
  bool paused_ = false;
  std::optional<PictureRect> mute_mark_;
  int64_t shown_count_ = 0;
  std::unique_ptr<WavePlayer> wave_player_;
};

}  // namespace mx
