/*
 * Feeds short series of SDL events to a MouseEventTranslator and compares the game events it
 * appends, turned into text, with the expected list. Whether the pointer is in the window and
 * whether ctrl is held are handed over beside the SDL event, not inside it. The order of steps
 * matters, and each case needs one translator throughout, because a left release gives a click
 * only if a press came before it.
 */
#include "platform/mouse_events.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace mx {
namespace {

struct Step {
  Uint32 type;
  Uint8 button;
  bool in_window;
  bool ctrl;
};

constexpr Step Motion{SDL_MOUSEMOTION, 0, true, false};
constexpr Step Press(Uint8 button, bool ctrl = false) {
  return {SDL_MOUSEBUTTONDOWN, button, true, ctrl};
}
constexpr Step Release(Uint8 button, bool in_window = true, bool ctrl = false) {
  return {SDL_MOUSEBUTTONUP, button, in_window, ctrl};
}

std::string Describe(const InputEvent& e) {
  // Indexed by the button's numeric value, so the order must follow the enumerators. The lookup
  // happens for every kind, moves and keys included, so each event needs a button from 0 to 2.
  static const char* const kButtons[] = {"left", "right", "middle"};
  const std::string button = kButtons[int(e.button)];
  switch (e.kind) {
    case InputEvent::Kind::Move:
      return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputEvent::Kind::Down:
      return "down " + button + (e.ctrl ? " ctrl" : "");
    case InputEvent::Kind::Up:
      return "up " + button + (e.ctrl ? " ctrl" : "");
    case InputEvent::Kind::Click:
      // A click's button and ctrl are left out of the text, so the cases do not check them.
      return "click";
    case InputEvent::Kind::Escape:
      return "escape";
    case InputEvent::Kind::Key:
      return std::string("key ") + e.key;
  }
  return "?";
}

struct Translation {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> events;
};

void PrintTo(const Translation& c, std::ostream* os) {
  *os << c.name;
}

class MouseTranslation : public ::testing::TestWithParam<Translation> {};

TEST_P(MouseTranslation, GivesTheGamesEvents) {
  MouseEventTranslator translator;
  std::vector<InputEvent> out;
  for (const Step& step : GetParam().steps) {
    // Zeroed, so a motion event itself carries position 0, 0; the expected "move 123 456" can come
    // only from the spot passed beside it.
    SDL_Event e{};
    e.type = step.type;
    e.button.button = step.button;
    translator.Translate(e, {123, 456, step.in_window}, step.ctrl, out);
  }
  std::vector<std::string> described;
  for (const InputEvent& e : out) described.push_back(Describe(e));
  EXPECT_EQ(described, GetParam().events);
}

// In one_press_one_click the first release uses up the press, so the second gives an "up left"
// without a click. A release outside the window likewise loses only its click, not its up event.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseTranslation,
    ::testing::Values(
        Translation{"motion_at_the_spot", {Motion}, {"move 123 456"}},
        Translation{"left_press_and_release_click",
                    {Press(SDL_BUTTON_LEFT), Release(SDL_BUTTON_LEFT)},
                    {"down left", "up left", "click"}},
        Translation{"ctrl_travels_with_press_and_release",
                    {Press(SDL_BUTTON_LEFT, true), Release(SDL_BUTTON_LEFT, true, true)},
                    {"down left ctrl", "up left ctrl", "click"}},
        Translation{"release_outside_the_window_is_no_click",
                    {Press(SDL_BUTTON_LEFT), Release(SDL_BUTTON_LEFT, false)},
                    {"down left", "up left"}},
        Translation{"release_without_press_is_no_click", {Release(SDL_BUTTON_LEFT)}, {"up left"}},
        Translation{"one_press_one_click",
                    {Press(SDL_BUTTON_LEFT), Release(SDL_BUTTON_LEFT), Release(SDL_BUTTON_LEFT)},
                    {"down left", "up left", "click", "up left"}},
        Translation{"right_and_middle_never_click",
                    {Press(SDL_BUTTON_RIGHT), Release(SDL_BUTTON_RIGHT), Press(SDL_BUTTON_MIDDLE),
                     Release(SDL_BUTTON_MIDDLE)},
                    {"down right", "up right", "down middle", "up middle"}},
        Translation{"side_buttons_and_keys_mean_nothing",
                    {Press(SDL_BUTTON_X1), Release(SDL_BUTTON_X2), {SDL_KEYDOWN, 0, true, false}},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mx
