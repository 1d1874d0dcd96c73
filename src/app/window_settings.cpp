/*
 * Moves kept settings into a starting game and gathers them again from the running one.
 */
#include "app/window_settings.h"

namespace mx {

void StartFromKept(const KeptSettings& kept, const WindowOptions& options, GameRun& run,
                   DisplayConfig& display) {
  run.settings.Start = kept.game;
  if (!options.lang_given) run.world.Lang = kept.language;
  if (!options.windowed) display.windowed = !kept.full_screen;
  if (!options.scaling_given) display.scaling = kept.scaling;
}

KeptSettings SettingsNow(const World& g, KeptSettings kept, bool opened_full_screen,
                         bool full_screen) {
  // Until then the loaded game values stand.
  if (g.FrameCount > kLoadingTick) kept.game = {g.GameType, g.Volume, g.Brightness, g.SoundOn};
  kept.language = g.Lang;
  // Kept full screen but opened with --window, both flags are false, so full screen stays kept.
  if (full_screen != opened_full_screen) kept.full_screen = full_screen;
  return kept;
}

}  // namespace mx
