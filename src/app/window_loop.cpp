/*
 * Runs a game in a window, from checking the options to the exit status. RunWindowed lets Prepare
 * settle the input source and the output files, lays the kept settings over the start values,
 * opens the session and hands all of it to Play, whose loop ticks the game. GameRun is the state
 * they share: input is delivered into its world, the frame driver ticks it, and the settings and
 * the dump are read from it. The closing steps run in a fixed order, since the settings still need
 * the open session.
 */
#include "app/window_loop.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/mute_mark.h"
#include "app/settings_store.h"
#include "app/state_dump.h"
#include "app/tick_input.h"
#include "app/window_settings.h"
#include "core/assets.h"
#include "core/screen_states.h"
#include "core/text_layer.h"
#include "files/output_check.h"
#include "files/pending_file.h"
#include "platform/window_session.h"
#include "player/computer_player.h"
#include "render/painter.h"

namespace mx {

namespace {

void Complain(const std::string& line) {
  TellLine(line);
}

uint64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The kept settings of a window game, when it keeps them.
struct Keeping {
  // Both stay null in a replay or without a settings path, and Update then does nothing.
  std::unique_ptr<SettingsFile> file;
  std::unique_ptr<SettingsKeeper> keeper;
  KeptSettings loaded;
  bool opened_full_screen = false;
  StderrMessages messages;

  KeptSettings Now(const GameRun& run, const WindowSession& session) const {
    // SettingsNow takes `loaded` by value, so each call starts again from what the run began with,
    // not from the previous call's result.
    return SettingsNow(run.world, loaded, opened_full_screen, session.full_screen());
  }
  void Update(const GameRun& run, const WindowSession& session) {
    if (keeper) keeper->Update(Now(run, session), SteadyMilliseconds());
  }
};

// Ticks the game whenever the window's clock says so, each tick after the events that came
// since the one before; returns the exit status.
int Play(GameRun& run, WindowSession& session, TickInput& input, InputRecorder& recorder,
         const char* watched, Keeping& keeping) {
  // A demo or a replay plays against the player's table in memory and never writes it.
  ScoreFileStore player_scores(run.settings.ScoreFilePath);
  ReadOnlyScoreStore watched_scores(run.settings.ScoreFilePath);
  // The stores are two different types, so the conditional needs one side cast to their common
  // base.
  ScoreStore* const chosen = watched ? static_cast<ScoreStore*>(&watched_scores) : &player_scores;
  ScoreStore& scores = *chosen;
  if (watched) Complain(std::string(watched) + ": " + kWatchedNote);
  StderrMessages messages;
  FrameDriver driver(run, scores, messages);
  std::vector<InputEvent> events;
  for (;;) {
    events.clear();
    // The batch ends after a press and after a release, so every press reaches a tick.
    if (!session.WaitForTick(events)) return 0;
    // Asked before Deliver, so an input that has ended adds nothing to the world and no further
    // tick runs.
    if (input.Ended(run.world)) return 0;
    input.Deliver(run.world, events);
    if (input.ShowsPointer()) {
      session.ShowPointer(PointerAt{run.world.MouseX, run.world.MouseY});
    } else {
      session.ShowPointer(std::nullopt);
    }
    session.ShowMuteMark(MuteMarkOf(run.world));
    const TickResult result = driver.Tick(session.platform());
    std::string error;
    // A failed flush is reported but does not stop the game; RunWindowed looks at
    // recorder.failed() for the exit status.
    if (!recorder.Flush(error)) Complain(error);
    keeping.Update(run, session);
    session.SetTyping(run.world.ScreenState == kEntryScreen);
    // Looked at only after the flush and the settings update, so a failing tick still gets both.
    if (!result.ok) {
      Complain(result.error);
      return 1;
    }
    if (run.world.QuitRequested) return 0;
  }
}

// Everything that can fail before the window opens: the replayed script, the computer player,
// the dump's file.
bool Prepare(GameRun& run, const WindowOptions& options, TickInput& input,
             std::optional<PendingFile>& dump, std::string& error, int& status) {
  if (options.replay_path) {
    InputScript script;
    if (!ReadInputScript(*options.replay_path, script, error)) return false;
    if (!script.cut_note.empty()) Complain(script.cut_note);
    // With seed 7 in the script the game runs on 7, unless --seed was given. The script's seed and
    // start values are read before the script is moved into the input below.
    if (script.seed && !options.seed_given) run.settings.Seed = *script.seed;
    run.settings.Start = script.start.value_or(StartValues{});
    TakeStartLanguage(run.settings.Start, options.lang_given, run.world);
    input = TickInput::Replay(std::move(script));
  }
  if (options.autoplay) {
    std::unique_ptr<ComputerPlayer> player = MakeComputerPlayer(*options.autoplay);
    if (!player) {
      error = "no computer player called '" + *options.autoplay + "'";
      return false;
    }
    input = TickInput::Computer(std::move(player));
  }
  std::vector<NamedPath> outputs, inputs;
  if (options.record_path) outputs.push_back({"--record", *options.record_path});
  if (options.dump_path) outputs.push_back({"--dump", *options.dump_path});
  if (options.replay_path) inputs.push_back({"--replay", *options.replay_path});
  inputs.push_back({"the winners file", run.settings.ScoreFilePath});
  inputs.push_back({"the winners file's damaged copy", run.settings.ScoreFilePath + ".damaged"});
  for (const std::string& picture : PicturePaths(run.settings.ResourceDir))
    inputs.push_back({"a picture", picture});
  // The check comes before the dump or the recording is opened, so a path it refuses is never
  // opened for writing. Its status replaces the caller's; the other failures here leave that at 1.
  const OutputCheck check = CheckOutputs(outputs, inputs);
  if (check.status != 0) {
    error = check.line;
    status = check.status;
    return false;
  }
  if (options.dump_path) {
    dump.emplace();
    if (!dump->Open(*options.dump_path, error)) return false;
  }
  return true;
}

bool WriteDump(const GameRun& run, PendingFile& dump, std::string& error) {
  // A failed write returns before Commit is reached.
  if (!dump.Write(DumpState(run.world, run.frame).dump(2) + "\n", error) || !dump.Commit(error))
    return false;
  if (const std::string note = dump.Note(); !note.empty()) Complain(note);
  return true;
}

}  // namespace

int RunWindowed(GameRun& run, const WindowOptions& options) {
  std::string error;
  TickInput input = TickInput::Person();
  std::optional<PendingFile> dump;
  // The status for a refusal to which Prepare assigns none of its own.
  int refused = 1;
  if (!Prepare(run, options, input, dump, error, refused)) {
    Complain(error);
    return refused;
  }
  DisplayConfig display;
  display.windowed = options.windowed;
  display.scale = options.scale;
  display.scaling = options.scaling;
  display.icon_path = run.settings.ResourceDir + "/miralux3.bmp";
  Keeping keeping;
  // A replay skips this block, because StartFromKept would overwrite the start values that Prepare
  // took from the script.
  if (options.settings_path && !options.replay_path) {
    keeping.file = std::make_unique<SettingsFile>(*options.settings_path);
    keeping.keeper = std::make_unique<SettingsKeeper>(*keeping.file, keeping.messages);
    keeping.loaded = keeping.keeper->Load();
    StartFromKept(keeping.loaded, options, run, display);
  }
  // Taken after StartFromKept, which may change display.windowed; SettingsNow needs the mode the
  // window really opens in to notice a switch.
  keeping.opened_full_screen = !display.windowed;
  std::unique_ptr<WindowSession> session =
      WindowSession::Open(display, options.screenshot_dir, error);
  if (!session) {
    Complain(error);
    return 2;
  }
  // The window's notes in the game's own fonts, once the loading tick has read them.
  session->SetOverlayPainter([&run](Surface& picture, Overlay overlay) {
    // Until both fonts are loaded the painter returns false and draws nothing.
    if (run.assets.Fonts[kLargeChrome].empty() || run.assets.Fonts[kMediumGreen].empty())
      return false;
    DrawOverlay(picture, overlay, run.world.Lang, run.assets);
    return true;
  });
  if (options.replay_path) session->StartReplay();
  InputRecorder recorder;
  int status = 0;
  // A recording that cannot be opened skips Play but not the steps after it: settings are finished
  // and a requested dump is still written, with status 1.
  if (options.record_path &&
      !recorder.Open(*options.record_path, run.settings.Seed,
                     RecordedStart(run.settings.Start, run.world.Lang), error)) {
    Complain(error);
    status = 1;
  } else {
    if (recorder.is_open()) input.RecordTo(recorder);
    // Null means a person is playing, which makes Play choose the score store that can write.
    const char* watched = options.replay_path ? "WIEDERGABE" : options.autoplay ? "DEMO" : nullptr;
    status = Play(run, *session, input, recorder, watched, keeping);
  }
  // Has to come before session.reset(), since Now asks the session whether it is full screen.
  if (keeping.keeper) keeping.keeper->Finish(keeping.Now(run, *session));
  session.reset();
  if (!recorder.Close(run.world.FrameCount, error)) Complain(error);
  // Only a status of 0 is raised to 1, here and for the dump, so an earlier failure keeps its own
  // status.
  if (recorder.failed() && status == 0) status = 1;
  if (dump && !WriteDump(run, *dump, error)) {
    Complain(error);
    status = status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace mx
