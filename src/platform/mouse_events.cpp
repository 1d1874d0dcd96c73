/*
 * Turns SDL mouse events into input events appended to the caller's list: motion gives a Move, a
 * known button a Down or Up, and a left release may add a Click after its Up. The translator
 * carries one flag from call to call, so events must reach it in the order they happened.
 */
#include "platform/mouse_events.h"

namespace mx {

namespace {

std::optional<MouseButton> ButtonOf(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;  // the side buttons mean nothing to the game
  }
}

InputEvent Make(InputEvent::Kind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}

}  // namespace

std::optional<SDL_Point> MouseEventPosition(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return SDL_Point{event.motion.x, event.motion.y};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return SDL_Point{event.button.x, event.button.y};
    default:
      return std::nullopt;
  }
}

void MouseEventTranslator::Translate(const SDL_Event& event, const PointerSpot& spot, bool ctrl,
                                     std::vector<InputEvent>& out) {
  if (event.type == SDL_MOUSEMOTION) {
    InputEvent move = Make(InputEvent::Kind::Move);
    move.x = spot.x;
    move.y = spot.y;
    out.push_back(move);
    return;
  }
  if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) return;
  const std::optional<MouseButton> button = ButtonOf(event.button.button);
  if (!button) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  InputEvent press = Make(down ? InputEvent::Kind::Down : InputEvent::Kind::Up);
  press.button = *button;
  press.ctrl = ctrl;
  out.push_back(press);
  // Other buttons leave a pending left press alone: left down, right down, right up, left up still
  // ends in a Click.
  if (*button != MouseButton::Left) return;
  if (down) {
    left_pressed_ = true;
    return;
  }
  // A click is a left press and its release over the window, as the drawing control reports it.
  if (left_pressed_ && spot.in_window) out.push_back(Make(InputEvent::Kind::Click));
  // Cleared even when the release fell outside the window, so a later release without its own
  // press makes no click.
  left_pressed_ = false;
}

}  // namespace mx
