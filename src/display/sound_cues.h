// Sound cues raised during a frame and played once at its end.
#pragma once

#include "display/game.h"
#include "platform/platform.h"

namespace mx {

void TriggerSoundCue(Game& g, int cue, int x);
void PlaySoundCues(Game& g, Platform& platform);

}  // namespace mx
