/*
 * Drains queued input up to the first button press or release, so Move, Down, Move, Up, Click
 * becomes two batches: Move, Down and Move, Up, Click.
 */
#include "platform/input_batch.h"

namespace mx {

void TakeTickBatch(std::deque<InputEvent>& pending, std::vector<InputEvent>& batch) {
  while (!pending.empty()) {
    // Copied, since pop_front destroys the element.
    const InputEvent event = pending.front();
    pending.pop_front();
    batch.push_back(event);
    if (event.kind == InputEvent::Kind::Down) return;
    if (event.kind == InputEvent::Kind::Up) {
      // The click a release makes belongs to that release.
      if (!pending.empty() && pending.front().kind == InputEvent::Kind::Click) {
        batch.push_back(pending.front());
        pending.pop_front();
      }
      return;
    }
  }
}

}  // namespace mx
