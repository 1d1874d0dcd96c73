// A touch goes to the nearest target the game offers at that moment, and a whole take and drop
// made by assisted touches alone reaches the game as the mouse's would.
#include "player/touch_assist.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/input.h"
#include "core/screen_states.h"
#include "driven_game.h"
#include "rules/console.h"
#include "screens/highscore_entry.h"

namespace mx {
namespace {

ScreenPoint At(ButtonId id) {
  return {ButtonOf(id).x, ButtonOf(id).y};
}

void Press(testing::DrivenGame& game, ScreenPoint at) {
  auto send = [&](InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    e.x = at.x;
    e.y = at.y;
    DeliverInputEvent(*game.g, e);
  };
  send(InputEvent::Kind::Move);
  send(InputEvent::Kind::Down);
  game.Frame();
  send(InputEvent::Kind::Up);
  send(InputEvent::Kind::Click);
  game.Frame();
}

TEST(TouchAssist, MovesToTheNearestTargetOfTheScreenShown) {
  const ScreenPoint start = At(kStartButton), ja = At(kJaButton), a = LetterPoint('A');
  struct Case {
    const char* what;
    bool confirm;
    int screen;
    ScreenPoint touch, expected;
  };
  const Case cases[] = {
      {"beside START", false, 0, {start.x + 12, start.y - 9}, start},
      {"on nothing", false, 0, {460, 330}, {460, 330}},
      {"near JA with the question open", true, 0, {ja.x - 10, ja.y + 8}, ja},
      {"near START with the question open",
       true,
       0,
       {start.x + 3, start.y},
       {start.x + 3, start.y}},
      {"near A on the entry screen", false, kEntryScreen, {a.x + 6, a.y - 7}, a},
  };
  for (const Case& c : cases) {
    testing::DrivenGame game;
    game.g->ConfirmOpen = c.confirm;
    game.g->ScreenState = c.screen;
    const ScreenPoint got = AssistTouch(*game.g, c.touch, 22);
    EXPECT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_EQ(got.y, c.expected.y) << c.what;
  }
}

// START, a full row taken and its stack dropped, each by a touch beside its target.
TEST(TouchAssist, TakesAndDropsByTouchesBesideTheTargets) {
  auto game = std::make_unique<testing::DrivenGame>(testing::DrivenGame::FromStart{8});
  World& g = *game->g;
  while (g.FrameCount <= kLoadingTick + 1) game->Tick();
  const ScreenPoint start = At(kStartButton);
  Press(*game, AssistTouch(g, {start.x - 14, start.y + 10}, 22));
  ASSERT_TRUE(g.GameRunning);
  for (int i = 0; i < 600 && TouchTargets(g).size() <= 10; ++i) game->Frame();
  const std::vector<ScreenPoint> rows = TouchTargets(g);
  ASSERT_GT(rows.size(), 10u) << "no full storage row came";
  // The first full row, touched below its middle.
  const ScreenPoint row = rows[10];
  const ScreenPoint taken = AssistTouch(g, {row.x + 8, row.y + 15}, 22);
  EXPECT_EQ(taken.x, row.x);
  EXPECT_EQ(taken.y, row.y);
  Press(*game, taken);
  ASSERT_GT(g.Carried[1], 0) << "the row was not taken";
  const std::vector<ScreenPoint> fields = TouchTargets(g);
  ASSERT_GT(fields.size(), 10u) << "no top field offered for the stack";
  const ScreenPoint field = fields.back();
  const int placed = g.StonesPlaced;
  Press(*game, AssistTouch(g, {field.x - 9, field.y + 6}, 22));
  game->Frames(3);
  EXPECT_EQ(g.Carried[1], 0) << "the stack was not dropped";
  EXPECT_GT(g.StonesPlaced, placed);
}

}  // namespace
}  // namespace mx
