// Where the events of each tick come from. The window loop, the headless runner and the browser
// each build one and hand it, before every tick, whatever the platform gave since the tick before
// (the window's batch, see platform/input_batch.h; nothing headless):
//
//   Person()    the platform's events as they came
//   Script(s)   the script's events of this tick, in file order; the platform's are ignored. With
//               an end, the run stops before that tick (a browser replay of N frames)
//   Replay(s)   a script that ends with the recording: at its end line, or after its last event
//   Computer(p) the computer player's events, until the person presses a button or Esc: then the
//               computer's button is let go, the pointer goes to the person's, and the person
//               plays from that press on
//
// Whatever is delivered can be written beside it to a recording (RecordTo), so any of them
// replays as a script.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "app/input_recorder.h"
#include "app/input_script.h"
#include "core/world.h"
#include "platform/input_event.h"
#include "player/computer_player.h"

namespace mx {

class TickInput {
 public:
  static TickInput Person();
  static TickInput Script(InputScript script, std::optional<int64_t> end = std::nullopt);
  static TickInput Replay(InputScript script);
  static TickInput Computer(std::unique_ptr<ComputerPlayer> player);

  // From now on every delivered event is also written to `recorder`, which outlives this.
  void RecordTo(InputRecorder& recorder) { recorder_ = &recorder; }

  // Hands the mouse handlers the events of the tick about to run (g.FrameCount), each marked
  // with that tick, and records them; returns them. `platform` is the person's input of this
  // tick.
  const std::vector<InputEvent>& Deliver(World& g, const std::vector<InputEvent>& platform);

  // True once the input has run out before the tick about to run: the run ends here.
  bool Ended(const World& g) const;

  // True while the game's pointer is not the person's (a script or the computer moves it).
  bool ShowsPointer() const { return !std::holds_alternative<PersonHands>(hands_); }

 private:
  struct PersonHands {};
  struct ScriptHands {
    InputScript script;
    size_t next = 0;  // the script's first event not yet delivered
    std::optional<int64_t> end;
  };
  struct ComputerHands {
    std::unique_ptr<ComputerPlayer> player;
    std::optional<InputEvent> person_at;  // the person's last move while the computer plays
  };

  void Take(const World& g, ScriptHands& hands);
  void Take(const World& g, ComputerHands& hands, const std::vector<InputEvent>& platform);

  std::variant<PersonHands, ScriptHands, ComputerHands> hands_;
  InputRecorder* recorder_ = nullptr;
  std::vector<InputEvent> events_;  // this tick's
};

}  // namespace mx
