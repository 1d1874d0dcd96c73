// The kept settings in a window game: what it starts with, and what it keeps as it goes. The
// command line outranks what is kept for its own run (--window, --scaling, --lang); what the
// player changes while playing is kept, and so is the language chosen with --lang, which only the
// command line (or the settings file) chooses on the desktop.
#pragma once

#include "app/frame_driver.h"
#include "app/kept_settings.h"
#include "app/window_loop.h"
#include "core/world.h"
#include "platform/display_config.h"

namespace mx {

// Sets the game's start values, the language and how the window opens from `kept`.
void StartFromKept(const KeptSettings& kept, const WindowOptions& options, GameRun& run,
                   DisplayConfig& display);

// The settings as they stand, over those the run started from (`kept`): the game's and the
// language from the world once the loading tick has run, and full screen or window once the
// player has switched it (the window opened full screen or not as `opened_full_screen` says).
KeptSettings SettingsNow(const World& g, KeptSettings kept, bool opened_full_screen,
                         bool full_screen);

}  // namespace mx
