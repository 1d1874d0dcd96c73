// The window's mouse events as the game's input events.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/input_event.h"
#include "platform/sdl_platform.h"

namespace mx {

// The event coordinates of a mouse event, none for other events.
std::optional<SDL_Point> MouseEventPosition(const SDL_Event& event);

// Remembers the left press that a release inside the window turns into a click.
class MouseEventTranslator {
 public:
  // Appends what one SDL event stands for (nothing for other events) with tick 0; `spot` is where
  // it happened and `ctrl` whether a Ctrl key is held.
  void Translate(const SDL_Event& event, const PointerSpot& spot, bool ctrl,
                 std::vector<InputEvent>& out);

 private:
  bool left_pressed_ = false;
};

}  // namespace mx
