/*
 * Turns the world into one tick's mouse events in two steps: Choose picks a target point and what
 * the left button does there, and EventsToward compares that with the pointer and button the world
 * reports. The target is not remembered, so a gesture spanning several ticks completes because
 * later worlds show the earlier events applied.
 */
#include "player/computer_player.h"

#include <string>

#include "core/screen_states.h"
#include "player/greedy_strategy.h"
#include "rules/board_objects.h"
#include "rules/console.h"
#include "screens/highscore_entry.h"
#include "screens/side_panel.h"

namespace mx {

namespace {

// Away from the board, the storage, the buttons and the menu.
constexpr ScreenPoint kIdle = {700, 500};

// Where the pointer goes and what the left button does there.
struct Intent {
  enum class Hand { Up, Hold, Click };
  ScreenPoint at;
  Hand hand = Hand::Up;
};

Intent Hold(ScreenPoint at) {
  return {at, Intent::Hand::Hold};
}

Intent Hold(ButtonId button) {
  return Hold({ButtonOf(button).x, ButtonOf(button).y});
}

Intent Click(ScreenPoint at) {
  return {at, Intent::Hand::Click};
}

Intent Idle() {
  return {kIdle, Intent::Hand::Up};
}

// Cut to the field's length, since OnEntryScreen compares for equality and a longer name could
// never match a full field.
std::string_view NameToSpell() {
  return kComputerName.substr(0, kMaxEntryName);
}

// The next letter of the name, ENTER once it is spelled, NEU when someone else typed.
Intent OnEntryScreen(const World& g) {
  const std::string_view name = NameToSpell();
  if (g.EntryName == name) return Hold(kEnterButton);
  if (name.substr(0, g.EntryName.size()) != g.EntryName) return Hold(kNeuButton);
  // The entry is a strict prefix of the name here, so its size is a valid index: an entry longer
  // than the name already failed the comparison above.
  return Click(LetterPoint(name[g.EntryName.size()]));
}

// A result above the fifth place goes to the entry screen in the next frame: wait for it, since
// START would begin the next game first.
bool EntryComing(const World& g) {
  return g.GameRunning && g.GameOver && g.Scores.WinnerPoints[g.GameType][kPlaces] < g.Points;
}

Intent InGame(const World& g, PlayStrategy& strategy) {
  // A 0 from the strategy means no move for now: the pointer parks at kIdle with the button up,
  // and the strategy is asked again next tick.
  if (g.Carried[1] > 0) {
    const int top = strategy.FieldToDropOn(g);
    if (top == 0) return Idle();
    return Hold({g.Objects.PosX[top], g.Objects.PosY[top]});
  }
  const int row = strategy.RowToTake(g);
  if (row == 0) return Idle();
  return Hold({StorageRowX(row), StorageCellY(2)});
}

Intent Choose(const World& g, PlayStrategy& strategy, int game_type) {
  if (g.ConfirmOpen) return Hold(kNeinButton);
  switch (g.ScreenState) {
    case kEntryScreen:
      return OnEntryScreen(g);
    case kHelpScreen:
    case kInfoScreen:
      return Hold(kSpielButton);
    default:
      break;
  }
  if (g.GameRunning && !g.GameOver) return InGame(g, strategy);
  if (EntryComing(g)) return Idle();
  if (game_type > 0 && g.GameType != game_type) return Click(MenuLinePoint(game_type));
  return Hold(kStartButton);
}

std::vector<InputEvent> EventsToward(const World& g, const Intent& want) {
  std::vector<InputEvent> events;
  auto add = [&](InputEvent::Kind kind) {
    InputEvent e;
    e.tick = g.FrameCount;
    e.kind = kind;
    e.x = want.at.x;
    e.y = want.at.y;
    events.push_back(e);
  };
  // Moving ends the batch, so a press comes in the next one at the earliest. With the button down
  // away from the target, the batch is Up, Move, and both carry the target's position.
  if (g.MouseX != want.at.x || g.MouseY != want.at.y) {
    if (g.LeftDown) add(InputEvent::Kind::Up);
    add(InputEvent::Kind::Move);
    return events;
  }
  switch (want.hand) {
    case Intent::Hand::Up:
      if (g.LeftDown) add(InputEvent::Kind::Up);
      break;
    case Intent::Hand::Hold:
      if (!g.LeftDown) add(InputEvent::Kind::Down);
      break;
    // Unlike Hold, which presses once and stays down, this gives a whole press every tick, so a
    // repeated letter needs no move in between.
    case Intent::Hand::Click:
      if (g.LeftDown) add(InputEvent::Kind::Up);
      add(InputEvent::Kind::Down);
      add(InputEvent::Kind::Up);
      add(InputEvent::Kind::Click);
      break;
  }
  return events;
}

}  // namespace

ComputerPlayer::ComputerPlayer(std::unique_ptr<PlayStrategy> strategy)
    : strategy_(std::move(strategy)) {}

std::vector<InputEvent> ComputerPlayer::Events(const World& g) {
  if (g.FrameCount <= kLoadingTick) return {};
  return EventsToward(g, Choose(g, *strategy_, game_type_));
}

std::unique_ptr<ComputerPlayer> MakeComputerPlayer(std::string_view strategy_name) {
  std::unique_ptr<PlayStrategy> strategy = MakePlayStrategy(strategy_name);
  if (!strategy) return nullptr;
  return std::make_unique<ComputerPlayer>(std::move(strategy));
}

std::vector<InputEvent> ComputerPlayerEvents(const World& g) {
  ComputerPlayer player(std::make_unique<GreedyStrategy>());
  return player.Events(g);
}

}  // namespace mx
