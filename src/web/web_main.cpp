// The game in a browser tab. The page starts it once the winners storage is ready (or known to be
// refused) and calls in through the functions exported below; the browser's animation frames
// drive the ticks at the desktop's pace.
#include <emscripten.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame_driver.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/mute_mark.h"
#include "app/seed.h"
#include "app/settings_store.h"
#include "app/state_dump.h"
#include "app/tick_input.h"
#include "app/window_settings.h"
#include "core/screen_states.h"
#include "core/texts.h"
#include "platform/platform.h"
#include "platform/web/web_session.h"
#include "player/touch_assist.h"
#include "rules/console.h"
#include "web/browser_score_store.h"
#include "web/page_settings_store.h"

namespace mx {

namespace {

struct Game {
  std::unique_ptr<WebSession> session;
  std::unique_ptr<GameRun> run;
  std::unique_ptr<ScoreStore> scores;
  StderrMessages messages;
  std::unique_ptr<FrameDriver> driver;
  TickInput input;  // the person's mouse, or a replayed script with its last frame
  Language language = Language::kGerman;  // the page's choice, for this run and every later one
  bool storage_ok = false;
  bool told_first_picture = false;
  bool over = false;
  std::vector<InputEvent> events;  // the person's since the last tick
  std::string text;                // what the last exported call returned
  // The game played so far, for the page to offer as a recording (a replay keeps none).
  std::unique_ptr<InputRecorder> recorder;
  ScreenPoint touched;  // where the last touch was moved to, for its release
  // The player's winners store while a game to play runs on the page's storage, else null.
  BrowserScoreStore* browser_scores = nullptr;
  // A fast replay in progress: its ticks run in slices the page hands out, between which the
  // page stays responsive.
  std::unique_ptr<HeadlessPlatform> fast;
  // The player's settings in the page's storage: a game played on the page starts with them and
  // keeps them as they change; a replay neither reads nor writes them.
  PageSettingsStore settings_store;
  std::unique_ptr<SettingsKeeper> keeper;
  KeptSettings kept;
  bool keeps_settings = false;
};

Game* game = nullptr;

constexpr const char* kReplayScoreFile = "/tmp/vodid.dat";
constexpr const char* kRecordingFile = "/tmp/recording.txt";

void NewRun(uint64_t seed, std::unique_ptr<ScoreStore> scores, TickInput input) {
  // A save the page has not yet carried out goes to the file now, so a new run loses nothing.
  if (game->browser_scores) {
    if (const std::string problem = game->browser_scores->Flush(game->run->world.Scores);
        !problem.empty())
      game->messages.Tell(game->browser_scores->Name() + ": " + problem);
  }
  game->browser_scores = nullptr;
  game->fast.reset();
  game->driver.reset();
  game->run = std::make_unique<GameRun>();
  game->run->settings.ResourceDir = "/res";
  game->scores = std::move(scores);
  game->run->settings.ScoreFilePath = game->scores->Name();
  game->run->settings.Seed = seed;
  game->run->world.Lang = game->language;
  // A person's game speaks of the page on its info screen; a script keeps the desktop's words,
  // so that its dump is the native one.
  game->run->world.OnPage = !input.ShowsPointer();
  game->driver = std::make_unique<FrameDriver>(*game->run, *game->scores, game->messages);
  game->keeps_settings = !input.ShowsPointer();
  if (game->keeps_settings) game->run->settings.Start = game->kept.game;
  game->input = std::move(input);
  game->recorder.reset();
  if (!game->input.ShowsPointer()) {
    game->recorder = std::make_unique<InputRecorder>();
    std::string error;
    const StartValues start = RecordedStart(game->run->settings.Start, game->run->world.Lang);
    if (game->recorder->Open(kRecordingFile, seed, start, error)) {
      game->input.RecordTo(*game->recorder);
    } else {
      game->messages.Tell(error);
      game->recorder.reset();
    }
  }
  game->events.clear();
  // A game that ended by JA left the timer off; the new one starts it as the program does.
  game->session->platform().SetTimerEnabled(true);
  game->told_first_picture = false;
  game->over = false;
}

// Runs one tick; false when the game cannot go on.
bool RunTick(Platform& platform) {
  const TickResult result = game->driver->Tick(platform);
  if (!result.ok) {
    game->messages.Tell(result.error);
    game->over = true;
    return false;
  }
  World& g = game->run->world;
  if (!game->told_first_picture && g.FrameCount > kLoadingTick) {
    game->told_first_picture = true;
    emscripten_run_script("Module.onFirstPicture()");
  }
  if (g.QuitRequested) {
    game->over = true;
    emscripten_run_script("Module.onQuit()");
    return false;
  }
  return true;
}

// The settings as they stand written when they changed (at most once a second), or whatever is
// left when the page goes away (`finish`).
void KeepSettings(bool finish) {
  if (!game->keeper || !game->keeps_settings || !game->run) return;
  const KeptSettings now = SettingsNow(game->run->world, game->kept, false, false);
  if (finish) {
    game->keeper->Finish(now);
  } else {
    game->keeper->Update(now, WebSession::Now());
  }
}

void Frame() {
  const bool due = game->session->PollTick(WebSession::Now(), game->events);
  if (!game->driver || game->fast || game->over || game->input.Ended(game->run->world)) {
    game->events.clear();  // nothing will take them
    return;
  }
  if (!due) return;  // the events wait for their tick
  game->input.Deliver(game->run->world, game->events);
  game->events.clear();
  game->session->platform().SetMuteMark(MuteMarkOf(game->run->world));
  RunTick(game->session->platform());
  KeepSettings(false);
}

const char* Answer(std::string text) {
  game->text = std::move(text);
  return game->text.c_str();
}

}  // namespace

}  // namespace mx

extern "C" {

// Starts a game to play. `seed` is empty for a fresh one; `storage_ok` says whether the page's
// storage could be mounted, else the winners live in memory until the page is closed.
EMSCRIPTEN_KEEPALIVE const char* mx_play(const char* seed, int storage_ok) {
  using namespace mx;
  const std::string text = seed ? seed : "";
  uint64_t value = FreshSeed();
  if (!text.empty()) {
    // from_chars rather than stoull: the browser build has no exceptions to catch.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size())
      return Answer("seed: not a whole number: " + text);
  }
  game->storage_ok = storage_ok != 0;
  std::unique_ptr<ScoreStore> scores;
  BrowserScoreStore* browser = nullptr;
  if (game->storage_ok) {
    auto store = std::make_unique<BrowserScoreStore>();
    browser = store.get();
    scores = std::move(store);
  } else {
    scores = std::make_unique<MemoryScoreStore>();
    game->messages.Tell(
        "this browser keeps no files for the page; the winners last until it is closed");
  }
  NewRun(value, std::move(scores), TickInput::Person());
  game->browser_scores = browser;
  return Answer("");
}

// Replays an input script from the start, as the headless runner does: ticks 0 to frames - 1,
// the script's seed, winners in /tmp/vodid.dat. `fast` runs the ticks back to back now, without
// picture or sound, and shows the last one; otherwise they run at the game's pace on the page.
// Returns what went wrong, empty if nothing did.
EMSCRIPTEN_KEEPALIVE const char* mx_run_script(const char* text, int frames, int fast) {
  using namespace mx;
  InputScript script;
  std::string error;
  if (!ParseInputScript(text ? text : "", "script", script, error)) return Answer(error);
  const uint64_t seed = script.seed.value_or(0);
  const StartValues start = script.start.value_or(StartValues{});
  if (frames < 0) return Answer("frames: must be a whole number from 0 to 2147483647");
  // Without a number of frames, a recording plays to its end line, a script to its last event.
  TickInput input =
      frames > 0 ? TickInput::Script(script, frames) : TickInput::Replay(std::move(script));
  // A fresh winners file of its own, as the headless runner starts in a fresh folder; kept in
  // memory only, so a replay never touches the player's table.
  std::remove(kReplayScoreFile);
  NewRun(seed, std::make_unique<ScoreFileStore>(kReplayScoreFile), std::move(input));
  game->run->settings.Start = start;
  // A recording's language is the game's, whatever the page was set to.
  TakeStartLanguage(start, false, game->run->world);
  if (fast) game->fast = std::make_unique<HeadlessPlatform>();
  return Answer("");
}

// Runs up to `ticks` more ticks of a fast replay, back to back; once it has ended, shows its last
// picture and returns 1, else 0.
EMSCRIPTEN_KEEPALIVE int mx_run_fast(int ticks) {
  using namespace mx;
  if (!game->fast) return 1;
  World& g = game->run->world;
  HeadlessPlatform& headless = *game->fast;
  const std::vector<InputEvent> no_platform_input;
  for (int k = 0; k < ticks; ++k) {
    if (game->over || game->input.Ended(g)) break;
    game->input.Deliver(g, no_platform_input);
    if (!RunTick(headless)) break;
  }
  if (!game->over && !game->input.Ended(g)) return 0;
  const Rect whole{0, 0, headless.shown().width(), headless.shown().height()};
  game->session->platform().Present(headless.shown(), {&whole, 1});
  game->fast.reset();
  return 1;
}

// The page's storage holds what this tab's last save asked for: the stored table is read again,
// this game's new winners go into it, and it is written (the page keeps the result in the
// browser's database and tells the other tabs). Returns what went wrong, empty if nothing did.
EMSCRIPTEN_KEEPALIVE const char* mx_keep_winners() {
  using namespace mx;
  if (!game->browser_scores) return Answer("");
  const std::string problem = game->browser_scores->Flush(game->run->world.Scores);
  if (!problem.empty()) game->messages.Tell(game->browser_scores->Name() + ": " + problem);
  return Answer(problem);
}

// Another tab kept a new table: it is read again and shown, this game's own new winners kept in
// it. Not while a name is being entered, whose place must not move; its save merges all the same.
EMSCRIPTEN_KEEPALIVE void mx_winners_changed() {
  using namespace mx;
  if (!game->browser_scores || game->run->world.ScreenState == kEntryScreen) return;
  const std::string problem = game->browser_scores->Reload(game->run->world.Scores);
  if (!problem.empty()) game->messages.Tell(game->browser_scores->Name() + ": " + problem);
}

// A mouse event on the canvas at a point of its backing store: kind 0 move, 1 press, 2 release;
// button 0 left, 1 right, 2 middle.
EMSCRIPTEN_KEEPALIVE void mx_pointer(int kind, int button, double x, double y, int ctrl) {
  using namespace mx;
  WebSession& s = *game->session;
  s.Pointer(kind, MouseButton(button), s.platform().Locate(x, y), ctrl != 0);
}

// A touch pressed (1) or let go (2) at a point of the backing store. A press is moved to the
// nearest target within `radius` backing-store pixels and the release comes where the press went.
// Returns where the press went on the backing store, "x y", for the page to show.
EMSCRIPTEN_KEEPALIVE const char* mx_touch(int kind, double x, double y, double radius) {
  using namespace mx;
  WebSession& s = *game->session;
  const ViewRect v = s.platform().View();
  if (kind == 1 && game->run) {
    const PointerSpot spot = s.platform().Locate(x, y);
    const int reach = v.w > 0 ? int(radius * CanvasPlatform::kWidth / v.w) : 0;
    game->touched = AssistTouch(game->run->world, {spot.x, spot.y}, reach);
  }
  PointerSpot at{game->touched.x, game->touched.y, true};
  s.Pointer(kind, MouseButton::Left, at, false);
  const double dx = v.x + (at.x + 0.5) * v.w / CanvasPlatform::kWidth;
  const double dy = v.y + (at.y + 0.5) * v.h / CanvasPlatform::kHeight;
  return Answer(std::to_string(int(dx)) + " " + std::to_string(int(dy)));
}

// The touch bar: 0 SOUND down, 1 SOUND up, 2 LICHT down, 3 LICHT up (a right or left press on
// the button, as the mouse makes them), 4 the sound switched (Ctrl with the left button).
EMSCRIPTEN_KEEPALIVE void mx_console(int which) {
  using namespace mx;
  const ButtonSpec& b = ButtonOf(which < 2 ? kSoundButton : kLichtButton);
  const MouseButton hand = which % 2 == 0 && which != 4 ? MouseButton::Right : MouseButton::Left;
  const PointerSpot at{b.x, b.y, true};
  game->session->Pointer(1, hand, at, which == 4);
  game->session->Pointer(2, hand, at, which == 4);
}

EMSCRIPTEN_KEEPALIVE void mx_escape() {
  mx::game->session->Escape();
}

// A key the page took while the entry screen is up: 'A'..'Z', '0'..'9', 13 Enter, 8 Backspace.
EMSCRIPTEN_KEEPALIVE void mx_key(int code) {
  const char key = code == 13 ? mx::kEnterKey : code == 8 ? mx::kBackspaceKey : char(code);
  mx::game->session->Key(key);
}

// 1 while a game on the page shows the entry screen: letters, digits, Enter and Backspace go to
// the name then (P types a P instead of pausing).
EMSCRIPTEN_KEEPALIVE int mx_typing() {
  using namespace mx;
  return game->run && !game->input.ShowsPointer() && game->run->world.ScreenState == kEntryScreen
             ? 1
             : 0;
}

// What holds the clock (WebSession::Hold's bits): P, the page without focus, a hidden tab.
EMSCRIPTEN_KEEPALIVE void mx_set_hold(int holds) {
  mx::game->session->SetHold(holds);
}

// The canvas changed its size or the page its way of scaling (a Scaling: 0 sharp, 1 whole
// multiples, 2 smooth).
EMSCRIPTEN_KEEPALIVE void mx_set_scaling(int scaling) {
  if (scaling < 0 || scaling > 2) return;
  mx::game->session->platform().SetScaling(mx::Scaling(scaling));
  mx::game->kept.scaling = mx::Scaling(scaling);
}

// The picture's place on the backing store, "x y w h".
EMSCRIPTEN_KEEPALIVE const char* mx_view() {
  using namespace mx;
  const ViewRect v = game->session->platform().View();
  return Answer(std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.w) + " " +
                std::to_string(v.h));
}

// How many pictures went to the page: it stands while the picture does not change.
EMSCRIPTEN_KEEPALIVE double mx_pictures_shown() {
  return double(mx::game->session->platform().shown());
}

// Every text in `code`'s language ("de" or "en") from the next frame on, in this run and the
// next. Returns what went wrong, empty if nothing did.
EMSCRIPTEN_KEEPALIVE const char* mx_set_language(const char* code) {
  using namespace mx;
  const std::optional<Language> language = LanguageFromCode(code ? code : "");
  if (!language) return Answer(std::string("language: de or en, not ") + (code ? code : ""));
  game->language = *language;
  if (game->run) game->run->world.Lang = *language;
  return Answer("");
}

// The page goes away: the settings not yet kept are written now.
EMSCRIPTEN_KEEPALIVE void mx_keep_settings() {
  mx::KeepSettings(true);
}

// The game's seed, empty before a game.
EMSCRIPTEN_KEEPALIVE const char* mx_seed() {
  using namespace mx;
  return Answer(game->run ? std::to_string(game->run->settings.Seed) : "");
}

// The game played so far as a recording the desktop replays: its ticks up to now. Empty while a
// recording or script plays.
EMSCRIPTEN_KEEPALIVE const char* mx_recording() {
  using namespace mx;
  if (!game->run || !game->recorder) return Answer("");
  std::string error;
  if (!game->recorder->Flush(error)) {
    game->messages.Tell(error);
    return Answer("");
  }
  std::ifstream in(kRecordingFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return Answer(text.str() + FormatEndLine(game->run->world.FrameCount) + "\n");
}

// Runs the tick if one is due; returns the milliseconds until the next is. The page calls it
// again then, so a page whose picture stands still does no more than its ticks.
EMSCRIPTEN_KEEPALIVE int mx_frame() {
  using namespace mx;
  Frame();
  return int(game->session->MillisecondsUntilDue(WebSession::Now()));
}

// The whole game state as the headless runner's --dump writes it.
EMSCRIPTEN_KEEPALIVE const char* mx_dump_state() {
  using namespace mx;
  if (!game->run) return Answer("");
  return Answer(DumpState(game->run->world, game->run->frame).dump(2) + "\n");
}

EMSCRIPTEN_KEEPALIVE int mx_frame_count() {
  return mx::game->run ? mx::game->run->world.FrameCount : -1;
}

}  // extern "C"

int main() {
  using namespace mx;
  game = new Game();
  std::string error;
  game->session = WebSession::Open(error);
  if (!game->session) {
    game->messages.Tell(error);
    return 1;
  }
  game->keeper = std::make_unique<SettingsKeeper>(game->settings_store, game->messages);
  game->kept = game->keeper->Load();
  game->language = game->kept.language;  // the page may choose another before the first game
  // Nothing ticks until the page has called mx_play or mx_run_script; the page calls mx_frame.
  emscripten_run_script("Module.onGameReady()");
  return 0;
}
