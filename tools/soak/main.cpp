// Plays the computer player through the real frame driver for N ticks, changing the game type
// between games and confirming every winners entry, and checks after every tick what must always
// hold. Usage: miralux3-soak RESOURCE_DIR TICKS [SEED]. Prints the first broken rule and exits 1.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/computer_player.h"
#include "app/frame_driver.h"
#include "display/screen_states.h"
#include "platform/platform.h"
#include "rules/console.h"
#include "soak/world_checks.h"

namespace {

using namespace mx;

// A click on a button over three ticks: there, down, up.
struct Click {
  int x = 0, y = 0, step = 0;  // step 0: no click pending
};

void Deliver(World& g, InputEvent::Kind kind, int x, int y) {
  InputEvent e;
  e.tick = g.FrameCount;
  e.kind = kind;
  e.x = x;
  e.y = y;
  DeliverInputEvent(g, e);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RESOURCE_DIR TICKS [SEED]\n", argv[0]);
    return 2;
  }
  const long long ticks = std::atoll(argv[2]);
  auto run = std::make_unique<GameRun>();
  run->settings.ResourceDir = argv[1];
  run->settings.Seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  MemoryScoreStore scores;
  CollectedMessages messages;
  HeadlessPlatform platform;
  FrameDriver driver(*run, scores, messages);
  World& g = run->world;
  WorldWatch watch;
  Click click;
  int games = 0, type_changes = 0;
  bool was_running = false;
  for (long long t = 0; t < ticks; ++t) {
    const bool running = g.GameRunning && !g.GameOver;
    if (was_running && !running) ++games;
    was_running = running;
    if (click.step == 0 && g.FrameCount > kLoadingTick) {
      // Between games: every other time a new game type first; on the entry screen: ENTER.
      if (g.ScreenState == kEntryScreen) {
        click = {ButtonOf(kEnterButton).x, ButtonOf(kEnterButton).y, 1};
      } else if (!running && g.ScreenState == kGameScreen && games % 2 == 1 &&
                 type_changes < games) {
        click = {ButtonOf(kSpielButton).x, ButtonOf(kSpielButton).y, 1};
        ++type_changes;
      }
    }
    if (click.step > 0) {
      if (click.step == 1) Deliver(g, InputEvent::Kind::Up, 0, 0);
      if (click.step == 1) Deliver(g, InputEvent::Kind::Move, click.x, click.y);
      if (click.step == 2) Deliver(g, InputEvent::Kind::Down, 0, 0);
      if (click.step == 3) Deliver(g, InputEvent::Kind::Up, 0, 0);
      click.step = click.step == 3 ? 0 : click.step + 1;
    } else {
      for (const InputEvent& e : ComputerPlayerEvents(g)) DeliverInputEvent(g, e);
      g.ShrinkTimer = 0;  // the storage hurries, so game follows game
    }
    const TickResult result = driver.Tick(platform);
    if (!result.ok) {
      std::fprintf(stderr, "soak: tick %lld: %s\n", t, result.error.c_str());
      return 1;
    }
    if (const std::string fault = watch.Check(g); !fault.empty()) {
      std::fprintf(stderr, "soak: seed %s tick %lld: %s\n", argc > 3 ? argv[3] : "1", t,
                   fault.c_str());
      return 1;
    }
  }
  std::printf("soak: %lld ticks, %d games, %d game-type changes, %d winners saved, types seen %s\n",
              ticks, games, type_changes, scores.saves, watch.TypesSeen().c_str());
  return 0;
}
