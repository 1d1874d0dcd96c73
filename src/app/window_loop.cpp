#include "app/window_loop.h"

#include <cstdio>
#include <vector>

#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/state_dump.h"
#include "core/input.h"
#include "files/pending_file.h"
#include "platform/window_session.h"
#include "player/computer_player.h"

namespace mx {

namespace {

void Complain(const std::string& line) {
  std::fprintf(stderr, "miralux3: %s\n", line.c_str());
}

// Who makes the input: the person, the computer player until the person presses a button, or a
// recording.
struct Hands {
  std::unique_ptr<ComputerPlayer> player;
  const InputScript* replay = nullptr;
  size_t next = 0;                      // the replay's next event
  std::optional<InputEvent> person_at;  // the person's last move while the computer plays
};

// The tick a replay ends before: its end line's, else the one after its last event.
int64_t ReplayEnd(const InputScript& script) {
  if (script.end_tick) return *script.end_tick;
  return script.events.empty() ? 0 : script.events.back().tick + 1;
}

bool TakesOver(const InputEvent& e) {
  return e.kind == InputEvent::Kind::Down || e.kind == InputEvent::Kind::Escape;
}

// Replaces the person's batch with the input of whoever plays this tick.
void ChooseInput(const World& g, Hands& hands, std::vector<InputEvent>& events) {
  if (hands.replay) {
    events.clear();
    const std::vector<InputEvent>& all = hands.replay->events;
    for (; hands.next < all.size() && all[hands.next].tick <= g.FrameCount; ++hands.next)
      events.push_back(all[hands.next]);
    return;
  }
  if (!hands.player) return;
  bool takes_over = false;
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::Kind::Move) hands.person_at = e;
    takes_over = takes_over || TakesOver(e);
  }
  if (!takes_over) {
    events = hands.player->Events(g);
    return;
  }
  // The person's press acts where the person's pointer is, with the computer's button let go.
  hands.player.reset();
  std::vector<InputEvent> handover;
  if (g.LeftDown) {
    InputEvent up;
    up.kind = InputEvent::Kind::Up;
    handover.push_back(up);
  }
  if (hands.person_at) handover.push_back(*hands.person_at);
  events.insert(events.begin(), handover.begin(), handover.end());
}

// Ticks the game whenever the window's clock says so, each tick after the events that came
// since the one before; returns the exit status.
int Play(GameRun& run, WindowSession& session, InputRecorder& recorder, Hands& hands) {
  ScoreFileStore scores(run.settings.ScoreFilePath);
  StderrMessages messages;
  FrameDriver driver(run, scores, messages);
  const int64_t replay_end = hands.replay ? ReplayEnd(*hands.replay) : 0;
  std::vector<InputEvent> events;
  for (;;) {
    events.clear();
    // The batch ends after a press and after a release, so every press reaches a tick.
    if (!session.WaitForTick(events)) return 0;
    if (hands.replay && run.world.FrameCount >= replay_end) return 0;
    ChooseInput(run.world, hands, events);
    for (InputEvent& event : events) {
      // Delivered now, the event is seen by the tick that runs next: that is its tick in a replay.
      event.tick = run.world.FrameCount;
      DeliverInputEvent(run.world, event);
      recorder.Write(event);
    }
    if (hands.replay || hands.player) {
      session.ShowPointer(PointerAt{run.world.MouseX, run.world.MouseY});
    } else {
      session.ShowPointer(std::nullopt);
    }
    const TickResult result = driver.Tick(session.platform());
    recorder.Flush();
    if (!result.ok) {
      Complain(result.error);
      return 1;
    }
    if (run.world.QuitRequested) return 0;
  }
}

// Everything that can fail before the window opens: the replayed script, the computer player,
// the dump's file.
bool Prepare(GameRun& run, const WindowOptions& options, InputScript& script, Hands& hands,
             std::optional<PendingFile>& dump, std::string& error) {
  if (options.replay_path) {
    if (!ReadInputScript(*options.replay_path, script, error)) return false;
    if (!script.cut_note.empty()) Complain(script.cut_note);
    if (script.seed && !options.seed_given) run.settings.Seed = *script.seed;
    hands.replay = &script;
  }
  if (options.autoplay && !(hands.player = MakeComputerPlayer(*options.autoplay))) {
    error = "no computer player called '" + *options.autoplay + "'";
    return false;
  }
  if (options.dump_path) {
    dump.emplace();
    if (!dump->Open(*options.dump_path, error)) return false;
  }
  return true;
}

bool WriteDump(const GameRun& run, PendingFile& dump, std::string& error) {
  if (!dump.Write(DumpState(run.world, run.frame).dump(2) + "\n", error) || !dump.Commit(error))
    return false;
  if (const std::string note = dump.Note(); !note.empty()) Complain(note);
  return true;
}

}  // namespace

int RunWindowed(GameRun& run, const WindowOptions& options) {
  std::string error;
  InputScript script;
  Hands hands;
  std::optional<PendingFile> dump;
  if (!Prepare(run, options, script, hands, dump, error)) {
    Complain(error);
    return 1;
  }
  DisplayConfig display;
  display.windowed = options.windowed;
  display.scale = options.scale;
  display.scaling = options.scaling;
  display.icon_path = run.settings.ResourceDir + "/miralux3.bmp";
  std::unique_ptr<WindowSession> session =
      WindowSession::Open(display, options.screenshot_dir, error);
  if (!session) {
    Complain(error);
    return 2;
  }
  if (hands.replay) session->StartReplay();
  InputRecorder recorder;
  int status = 0;
  if (options.record_path && !recorder.Open(*options.record_path, run.settings.Seed, error)) {
    Complain(error);
    status = 1;
  } else {
    status = Play(run, *session, recorder, hands);
  }
  session.reset();
  if (!recorder.Close(run.world.FrameCount, error)) Complain(error);
  if (dump && !WriteDump(run, *dump, error)) {
    Complain(error);
    status = status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace mx
