// The real screen: a window showing the 800 x 600 picture it is given, scaled with its aspect
// ratio kept and black bars where the screen's shape differs, as the scaling mode plans it.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/display_config.h"
#include "platform/picture_scaler.h"
#include "platform/platform.h"
#include "platform/viewport.h"
#include "platform/wave_player.h"

namespace mx {

class SdlPlatform : public Platform {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  // Needs SDL's video started. Full screen on the desktop's own resolution, or a resizable
  // window of scale x 800 x 600 that fits the usable desktop (the largest that does, for scale
  // 0 or one too large). On failure returns null with SDL's reason in `error`.
  static std::unique_ptr<SdlPlatform> Open(const DisplayConfig& config, std::string& error);
  static std::unique_ptr<SdlPlatform> Open(bool windowed, std::string& error) {
    DisplayConfig config;
    config.windowed = windowed;
    return Open(config, error);
  }
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Copies the picture to the screen and shows it.
  void Present(const Surface& picture, std::span<const Rect> changed) override;
  void SetTimerEnabled(bool on) override { timer_on_ = on; }
  void PlayWave(int cue, int pan, int volume) override;

  bool timer_on() const { return timer_on_; }
  // One line when the asked window size was reduced to fit the screen; else empty.
  const std::string& size_note() const { return size_note_; }
  // Sound stays silent until a player is attached.
  void AttachWavePlayer(std::unique_ptr<WavePlayer> player) { wave_player_ = std::move(player); }
  // A mouse event's window coordinates in picture pixels; on a bar or beyond the window it
  // counts as outside the picture.
  PointerSpot Locate(int event_x, int event_y) const;
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Shows the last shown picture again, fitted to the window's present size; when `paused`,
  // dimmed with "PAUSE" over it. The kept picture (shown()) is not touched.
  void ShowAgain(bool paused);
  // The note over the picture from the next present on (the kept picture stays the game's
  // own): written by `painter` onto a copy of the picture, which returns false when it cannot
  // write yet; then the pause is shown as blocks.
  using OverlayPainter = std::function<bool(Surface&, Overlay)>;
  void SetOverlayPainter(OverlayPainter painter) { overlay_painter_ = std::move(painter); }
  void SetOverlay(Overlay overlay) { overlay_ = overlay; }
  Overlay overlay() const { return overlay_; }
  // Shows the last picture again with the note set, fitted to the window's present size.
  void ShowAgain();
  // The picture presented last, without pointer or pause (black before the first).
  const Surface& shown() const { return shown_.picture(); }
  // A pointer of ours drawn over the picture whenever it is shown (the kept picture stays the
  // game's own); nullopt shows none.
  void SetPointer(std::optional<PointerAt> at) { pointer_ = at; }
  // A red stroke across this part of the picture whenever it is shown, as the pointer is: the
  // sound switched off, over the SOUND button. nullopt shows none.
  void SetMuteMark(std::optional<PictureRect> at) { mute_mark_ = at; }
  // Between full screen (on the desktop's resolution) and the window.
  void ToggleFullScreen();
  bool full_screen() const;
  // The window was destroyed from outside: lets go of it without asking the display server
  // about it again (the sound stops).
  void Abandon() {
    wave_player_.reset();
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

 private:
  SdlPlatform() = default;
  ScalePlan Plan() const;
  ViewRect View() const;
  // A texture of the view's size for the window's present size, made anew (and filled from
  // `picture`) when the plan changed; false when none could be made.
  bool FitTexture(const Surface& picture);
  // The view's pixels in `area` (relative to the view) worked out from `picture` into the
  // texture.
  void Upload(const Surface& picture, const Rect& area);
  // Shows `picture`, which differs from the one shown last only inside `changed`: only what
  // changed is scaled and, where the renderer keeps the screen, copied; nothing is presented
  // when nothing changed.
  void Show(const Surface& picture, std::span<const Rect> changed);
  // The whole screen again: bars, picture, pointer and, when paused, the pause overlay.
  void Redraw(bool paused);
  // Shows `picture` with the note set, or takes a note shown before away; true when the
  // screen was drawn whole.
  bool ShowOverlay(const Surface& picture);
  // Where the pointer is drawn on the screen.
  std::optional<SDL_Rect> PointerArea() const;
  // Where the mute mark lies on the screen, when it is shown.
  std::optional<SDL_Rect> MuteMarkArea() const;
  void DrawPointer(const ViewRect& v);
  void DrawMuteMark(const ViewRect& v);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  ScalePlan plan_;
  std::unique_ptr<PictureScaler> scaler_;
  bool keeps_screen_ = false;  // the renderer's screen holds its pixels from present to present
  bool redraw_all_ = true;
  std::optional<SDL_Rect> shown_pointer_;
  std::optional<SDL_Rect> shown_mark_;
  ShownPicture shown_;
  OverlayPainter overlay_painter_;
  Overlay overlay_ = Overlay::kNone;
  bool overlay_shown_ = false;  // the texture holds the picture with the note
  DisplayConfig config_;
  bool timer_on_ = true;
  std::optional<PointerAt> pointer_;
  std::string size_note_;
  std::optional<PictureRect> mute_mark_;
  std::unique_ptr<WavePlayer> wave_player_;
};

}  // namespace mx
