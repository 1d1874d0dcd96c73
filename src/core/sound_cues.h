// Sound cues raised during a frame and played once at its end.
#pragma once

#include "core/frame_out.h"
#include "platform/platform.h"
#include "platform/sound_cue_ids.h"

namespace mx {

void TriggerSoundCue(const World& g, FrameOut& out, int cue, int x);
void PlaySoundCues(const World& g, FrameOut& out, Platform& platform);

}  // namespace mx
