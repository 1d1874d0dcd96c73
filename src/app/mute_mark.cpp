/*
 * Turns the button's centre and half sizes into a top-left corner with width and height, or gives
 * nothing when no mark is due.
 */
#include "app/mute_mark.h"

#include "rules/console.h"

namespace mx {

std::optional<PictureRect> MuteMarkOf(const World& g) {
  const ObjectTable& o = g.Objects;
  if (g.SoundOn || g.FrameCount <= kLoadingTick || o.InUse[kSoundButton] == 0) return std::nullopt;
  return PictureRect{o.PosX[kSoundButton] - o.HalfWidth[kSoundButton],
                     o.PosY[kSoundButton] - o.HalfHeight[kSoundButton], o.Width[kSoundButton],
                     o.Height[kSoundButton]};
}

}  // namespace mx
