// Plays the computer player through the real frame driver for N ticks, changing the game type
// between games and confirming every winners entry, and checks after every tick what must always
// hold. Usage: miralux3-soak RESOURCE_DIR TICKS [SEED]. Prints the first broken rule and exits 1.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/frame_driver.h"
#include "core/screen_states.h"
#include "platform/platform.h"
#include "player/computer_player.h"
#include "soak/world_checks.h"

using namespace mx;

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
  // The computer player chooses each next game type in the menu and confirms every entry itself.
  std::unique_ptr<ComputerPlayer> player = MakeComputerPlayer("greedy");
  int games = 0, type_changes = 0;
  bool was_running = false;
  for (long long t = 0; t < ticks; ++t) {
    const bool running = g.GameRunning && !g.GameOver;
    if (was_running && !running) ++games;
    if (was_running != running && !running) {
      player->ChooseGameType(games % kGameTypes + 1);
      ++type_changes;
    }
    was_running = running;
    for (const InputEvent& e : player->Events(g)) DeliverInputEvent(g, e);
    g.ShrinkTimer = 0;  // the storage hurries, so game follows game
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
