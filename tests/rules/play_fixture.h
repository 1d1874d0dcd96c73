// A board to play on in tests: built like START builds it, with stones put on chosen fields and
// frames run by the game's own frame driver.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/object_step.h"
#include "driven_game.h"
#include "rules/board_objects.h"
#include "rules/build_board.h"
#include "rules/carrying.h"
#include "rules/game_screen.h"
#include "rules/storage.h"

namespace mx::testing {

struct Stone {
  int x, y, colour;
};

class PlayFixture : public DrivenGame {
 public:
  explicit PlayFixture(int game_type, uint64_t seed = 1) {
    g->GameType = game_type;
    g->SoundOn = true;
    g->Volume = 35000;
    g->Brightness = 25000;
    g->Random.Seed(seed);
    BuildBoard(*g);
    g->ScreenState = 1;
    g->GameRunning = true;
    StepObjects(*g, out);  // picture sizes, which the storage hover uses
    g->SpawnCursor = kSlotCount;
  }

  int FieldAt(int x, int y) const {
    for (int s = 1; s <= kSlotCount; ++s) {
      if (IsBoardField(g->Objects, s) && g->Objects.PosX[s] == x && g->Objects.PosY[s] == y) {
        return s;
      }
    }
    ADD_FAILURE() << "no board field at " << x << ", " << y;
    return 0;
  }

  // A stone lying on the field at (x, y); it takes its place there in the next slide step.
  int Place(const Stone& stone) {
    const int field = FieldAt(stone.x, stone.y);
    const int s = SpawnStone(*g, stone.x, stone.y, stone.colour);
    g->Objects.HeldStone[field] = static_cast<int16_t>(s);
    return s;
  }

  // A full storage row, as a refill leaves it.
  void FillRow(int row, int colour_top, int colour_middle, int colour_bottom) {
    const int colours[] = {0, colour_top, colour_middle, colour_bottom};
    for (int k = 1; k <= 3; ++k) {
      g->Storage[row][k] = SpawnStone(*g, StorageRowX(row), StorageCellY(k), colours[k]);
      g->Objects.State[StorageCellSlot(row, k) + 1] = 2;
    }
    g->RowCountdown[row] = 0;
  }

  void Carry(int colour_top, int colour_middle, int colour_bottom) {
    const int colours[] = {0, colour_top, colour_middle, colour_bottom};
    for (int k = 1; k <= 3; ++k) {
      g->Carried[k] = SpawnStone(*g, g->MouseX, g->MouseY, colours[k]);
      g->Objects.Depth[g->Carried[k]] = kCarriedDepth;
    }
  }

  void Pointer(int x, int y, bool left_down) {
    g->MouseX = x;
    g->MouseY = y;
    g->LeftDown = left_down;
  }

  int CountObjects(int group, int index) const {
    int n = 0;
    for (int s = 1; s <= kSlotCount; ++s) {
      n += g->Objects.InUse[s] > 0 && g->Objects.BitmapGroup[s] == group &&
           g->Objects.BitmapIndex[s] == index;
    }
    return n;
  }
};

}  // namespace mx::testing
