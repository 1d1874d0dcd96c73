/*
 * Chooses which events reach the game before a tick. Deliver asks the current source for them,
 * collects them in events_, stamps them, and passes each on to the game and then to the recorder,
 * if there is one. The source is the variant hands_; once play is under way, only the computer's
 * turn gives way to another, the person's. Ended compares the script's end with the same
 * FrameCount that Deliver stamps.
 */
#include "app/tick_input.h"

#include <utility>

#include "core/input.h"

namespace mx {

namespace {

// What ends the computer's turn: the person wants the game.
bool TakesOver(const InputEvent& e) {
  // A move or a released button does not end the computer's turn.
  return e.kind == InputEvent::Kind::Down || e.kind == InputEvent::Kind::Escape ||
         e.kind == InputEvent::Kind::Key;
}

}  // namespace

TickInput TickInput::Person() {
  TickInput input;
  input.hands_ = PersonHands{};
  return input;
}

TickInput TickInput::Script(InputScript script, std::optional<int64_t> end) {
  TickInput input;
  input.hands_ = ScriptHands{std::move(script), 0, end};
  return input;
}

TickInput TickInput::Replay(InputScript script) {
  std::optional<int64_t> end = script.end_tick;
  // A last event at tick 40 gives end 41, so tick 40 still runs; a script without events gives 0,
  // and the run ends at once. Worked out before the script is moved from.
  if (!end) end = script.events.empty() ? 0 : script.events.back().tick + 1;
  return Script(std::move(script), end);
}

TickInput TickInput::Computer(std::unique_ptr<ComputerPlayer> player) {
  TickInput input;
  input.hands_ = ComputerHands{std::move(player), std::nullopt};
  return input;
}

void TickInput::Take(const World& g, ScriptHands& hands) {
  // An event whose tick has passed is delivered late, not dropped; one with a later tick holds
  // back those behind it.
  const std::vector<InputEvent>& all = hands.script.events;
  for (; hands.next < all.size() && all[hands.next].tick <= g.FrameCount; ++hands.next)
    events_.push_back(all[hands.next]);
}

void TickInput::Take(const World& g, ComputerHands& hands,
                     const std::vector<InputEvent>& platform) {
  bool takes_over = false;
  for (const InputEvent& e : platform) {
    if (e.kind == InputEvent::Kind::Move) hands.person_at = e;
    takes_over = takes_over || TakesOver(e);
  }
  if (!takes_over) {
    events_ = hands.player->Events(g);
    return;
  }
  // The person's press acts where the person's pointer is, with the computer's button let go.
  if (g.LeftDown) {
    InputEvent up;
    up.kind = InputEvent::Kind::Up;
    events_.push_back(up);
  }
  if (hands.person_at) events_.push_back(*hands.person_at);
  events_.insert(events_.end(), platform.begin(), platform.end());
  hands_ = PersonHands{};  // ends `hands`
}

const std::vector<InputEvent>& TickInput::Deliver(World& g,
                                                  const std::vector<InputEvent>& platform) {
  // The reference returned by the last call points at this vector, so its events are gone from
  // here on.
  events_.clear();
  if (std::holds_alternative<PersonHands>(hands_)) {
    events_ = platform;
  } else if (ScriptHands* script = std::get_if<ScriptHands>(&hands_)) {
    Take(g, *script);
  } else {
    Take(g, std::get<ComputerHands>(hands_), platform);
  }
  for (InputEvent& event : events_) {
    // Delivered now, the event is seen by the tick that runs next: that is its tick in a replay.
    event.tick = g.FrameCount;
    DeliverInputEvent(g, event);
    if (recorder_) recorder_->Write(event);
  }
  return events_;
}

bool TickInput::Ended(const World& g) const {
  const ScriptHands* script = std::get_if<ScriptHands>(&hands_);
  return script && script->end && g.FrameCount >= *script->end;
}

}  // namespace mx
