// The sound cues that have a wave, by the slot number the game raises them with.
#pragma once

namespace mx {

enum SoundCueId {
  kCueSlide = 2,         // a stone slides down one field
  kCueExplosion = 4,     // an explosion starts
  kCueFanfare = 13,      // a new highscore: the entry screen opens
  kCueBonus = 16,        // a refill bonus is paid
  kCueStorageFull = 17,  // the storage is full and the game ends
  kCueRefill = 18,       // a storage row is refilled
};

}  // namespace mx
