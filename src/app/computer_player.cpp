/*
 * Plays the game through mouse events alone. ChooseIntent turns the world into a wanted pointer
 * position and button state, and ComputerPlayerEvents emits just the events that separate the
 * world's pointer and button from it. Nothing is remembered between ticks, so a press on a new
 * target spreads over several calls: the move comes first, the press once the world shows the
 * pointer there.
 */
#include "app/computer_player.h"

#include "app/frame_driver.h"
#include "display/screen_states.h"
#include "rules/board_objects.h"
#include "rules/console.h"
#include "rules/sliding.h"

namespace mx {

namespace {

constexpr int kIdleX = 700, kIdleY = 500;

bool Free(const ObjectTable& o, int field) {
  return field > 0 && o.HeldStone[field] == 0;
}

// Colour of the stone the stack will come to rest on, 0 for none.
int ColourBelowLanding(const ObjectTable& o, int top) {
  int field = top;
  while (Free(o, o.Neighbours[field][1])) field = o.Neighbours[field][1];
  const int below = o.Neighbours[field][1];
  return below > 0 ? o.Variant[o.HeldStone[below]] : 0;
}

int BestTopField(const World& g) {
  const ObjectTable& o = g.Objects;
  const int bottom_colour = o.Variant[g.Carried[3]];
  int best = 0, best_score = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (!IsTopField(o, s)) continue;
    const int landing = StonesThatFit(o, s);
    if (landing == 0) continue;
    // The number of landing stones decides and the colour only breaks ties: 2 stones on a matching
    // colour score 25, 3 on another colour 30. Equal scores keep the lower-numbered field, as only
    // a higher score replaces the best.
    const int score = 10 * landing + (ColourBelowLanding(o, s) == bottom_colour ? 5 : 0);
    if (score > best_score) {
      best = s;
      best_score = score;
    }
  }
  return best;
}

int LeftmostFullRow(const World& g) {
  for (int r = 1; r <= kStorageRows; ++r) {
    if (g.Storage[r][1] > 0) return r;
  }
  return 0;
}

PlayerIntent Toward(int x, int y, bool left_down) {
  return {x, y, left_down};
}

}  // namespace

PlayerIntent ChooseIntent(const World& g) {
  if (g.ScreenState != kGameScreen || !g.GameRunning || g.GameOver)
    return Toward(ButtonOf(kStartButton).x, ButtonOf(kStartButton).y, true);
  if (g.Carried[1] > 0) {
    const int top = BestTopField(g);
    if (top == 0) return Toward(kIdleX, kIdleY, false);
    return Toward(g.Objects.PosX[top], g.Objects.PosY[top], true);
  }
  const int row = LeftmostFullRow(g);
  if (row == 0) return Toward(kIdleX, kIdleY, false);
  return Toward(StorageRowX(row), StorageCellY(2), true);
}

std::vector<InputEvent> ComputerPlayerEvents(const World& g) {
  std::vector<InputEvent> events;
  if (g.FrameCount <= kLoadingTick) return events;
  const PlayerIntent want = ChooseIntent(g);
  auto add = [&](InputEvent::Kind kind) {
    InputEvent e;
    e.tick = g.FrameCount;
    e.kind = kind;
    e.x = want.x;
    e.y = want.y;
    events.push_back(e);
  };
  // With the button held and the pointer elsewhere this gives Up, then Move, so the pointer does
  // not travel with the button down.
  if (g.MouseX != want.x || g.MouseY != want.y) {
    if (g.LeftDown) add(InputEvent::Kind::Up);
    add(InputEvent::Kind::Move);
  } else if (g.LeftDown != want.left_down) {
    add(want.left_down ? InputEvent::Kind::Down : InputEvent::Kind::Up);
  }
  return events;
}

}  // namespace mx
