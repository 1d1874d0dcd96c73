// How the window hands its input to the ticks: every event waits in a queue, and each tick takes
// one batch from its front. A batch ends after a button press and after a button release (a click
// travels with the release it follows), so a press shorter than a tick is seen by exactly one
// tick, its release by the next, and a click is judged where it happened, not where the pointer
// went afterwards.
#pragma once

#include <deque>
#include <vector>

#include "platform/input_event.h"

namespace mx {

// Moves the next tick's batch from the front of `pending` to the end of `batch`, in order.
void TakeTickBatch(std::deque<InputEvent>& pending, std::vector<InputEvent>& batch);

}  // namespace mx
