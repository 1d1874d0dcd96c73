/*
 * Runs a game from start to finish without a window. RunHeadless reads the script, checks the
 * output paths against the input paths, opens the outputs, settles seed and start values, and then
 * hands over to RunTicks and WriteResults. That order lets a bad script or a clashing path end the
 * run before an output is opened. Outputs holds the pending files; an empty optional means the
 * option was not given. The helpers return false with a reason in error, which RunHeadless prints
 * through Fail and turns into status 1.
 */
#include "app/headless_runner.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "app/input_script.h"
#include "app/seed.h"
#include "app/state_dump.h"
#include "app/tick_input.h"
#include "core/assets.h"
#include "files/file_identity.h"
#include "files/output_check.h"
#include "files/pending_file.h"
#include "files/temporary_cleanup.h"
#include "platform/bitmap_file.h"
#include "platform/platform.h"
#include "player/computer_player.h"

namespace mx {

namespace {

struct Outputs {
  std::optional<PendingFile> dump;
  std::optional<PendingFile> screenshot;
  std::optional<PendingFile> trace;
};

int Fail(const std::string& error) {
  TellLine(error);
  return 1;
}

// The run's files that no output may name: the script, the winners file and its damaged copy,
// the pictures.
std::vector<NamedPath> FilesRead(const GameRun& run, const HeadlessOptions& options) {
  std::vector<NamedPath> inputs;
  if (options.input_path) inputs.push_back({"--input", *options.input_path});
  inputs.push_back({"the winners file", run.settings.ScoreFilePath});
  inputs.push_back({"the winners file's damaged copy", run.settings.ScoreFilePath + ".damaged"});
  for (const std::string& picture : PicturePaths(run.settings.ResourceDir))
    inputs.push_back({"a picture", picture});
  return inputs;
}

std::vector<NamedPath> FilesWritten(const HeadlessOptions& options) {
  std::vector<NamedPath> outputs;
  if (options.dump_path) outputs.push_back({"--dump", *options.dump_path});
  if (options.screenshot_path) outputs.push_back({"--screenshot", *options.screenshot_path});
  if (options.trace_path) outputs.push_back({"--trace", *options.trace_path});
  return outputs;
}

bool OpenOutput(const std::optional<std::string>& path, std::optional<PendingFile>& file,
                std::string& error) {
  if (!path) return true;
  file.emplace();
  return file->Open(*path, error);
}

bool OpenOutputs(const HeadlessOptions& options, Outputs& out, std::string& error) {
  return OpenOutput(options.dump_path, out.dump, error) &&
         OpenOutput(options.screenshot_path, out.screenshot, error) &&
         OpenOutput(options.trace_path, out.trace, error);
}

bool CommitOutput(PendingFile& file, std::string& error) {
  if (!file.Commit(error)) return false;
  if (const std::string note = file.Note(); !note.empty()) TellLine(note);
  return true;
}

// Ticks FrameCount up to `frames` - 1, each after the events `input` has for it; stops after a
// tick that ends the program.
bool RunTicks(GameRun& run, Platform& platform, int64_t frames, TickInput& input, bool demo,
              std::optional<PendingFile>& trace, std::string& error) {
  World& g = run.world;
  // The computer player's games stay in memory; a scripted game writes the file, as it would
  // in the window.
  ScoreFileStore player_scores(run.settings.ScoreFilePath);
  ReadOnlyScoreStore watched_scores(run.settings.ScoreFilePath);
  // The cast gives both arms of the conditional the type ScoreStore*; pointers to two different
  // derived classes have no common type of their own.
  ScoreStore* const chosen = demo ? static_cast<ScoreStore*>(&watched_scores) : &player_scores;
  ScoreStore& scores = *chosen;
  if (demo) TellLine(std::string("DEMO: ") + kWatchedNote);
  StderrMessages messages;
  FrameDriver driver(run, scores, messages);
  const std::vector<InputEvent> no_platform_input;
  while (g.FrameCount < frames) {
    // Tick raises FrameCount, so the number is kept for the trace line: a run from 0 with frames
    // at 3 traces 0, 1 and 2.
    const int frame = g.FrameCount;
    input.Deliver(g, no_platform_input);
    TickResult result = driver.Tick(platform);
    if (!result.ok) {
      error = result.error;
      return false;
    }
    if (trace && !trace->Write(TraceLine(g, run.frame, frame).dump() + "\n", error)) return false;
    // Tested after the trace line, so the tick that quits is traced too.
    if (g.QuitRequested) break;
  }
  return true;
}

bool WriteResults(const GameRun& run, const HeadlessPlatform& platform,
                  const HeadlessOptions& options, Outputs& out, std::string& error) {
  // Each output is committed as soon as its content is whole, so a failure at the screenshot
  // leaves a trace and dump already committed.
  if (out.trace && !CommitOutput(*out.trace, error)) return false;
  if (out.dump) {
    if (!out.dump->Write(DumpState(run.world, run.frame).dump(2) + "\n", error) ||
        !CommitOutput(*out.dump, error))
      return false;
  }
  if (out.screenshot) {
    std::string png;
    if (!EncodePng(platform.shown(), png, error)) {
      // EncodePng's reason gets the path put before it here; the other errors pass through as they
      // came.
      error = *options.screenshot_path + ": " + error;
      return false;
    }
    if (!out.screenshot->Write(png, error) || !CommitOutput(*out.screenshot, error)) return false;
  }
  return true;
}

}  // namespace

int RunHeadless(GameRun& run, const HeadlessOptions& options) {
  RemoveTemporariesOnSignal();
  std::string error;
  InputScript script;
  if (options.input_path && !ReadInputScript(*options.input_path, script, error))
    return Fail(error);
  // A cut script is no failure: the note is told and the run uses the lines before the cut.
  if (!script.cut_note.empty()) TellLine(script.cut_note);
  const OutputCheck check = CheckOutputs(FilesWritten(options), FilesRead(run, options));
  if (check.status != 0) {
    Fail(check.line);
    return check.status;
  }
  Outputs outputs;
  if (!OpenOutputs(options, outputs, error)) return Fail(error);

  // The option wins over the script's seed line, and a fresh seed fills in when both are missing:
  // option 7 with a script's seed 42 gives 7. Done before the ticks, since the loading tick seeds
  // the generator, and before the script is moved away below.
  run.settings.Seed = options.seed ? *options.seed : script.seed ? *script.seed : FreshSeed();
  if (script.start) {
    run.settings.Start = *script.start;
    TakeStartLanguage(*script.start, options.lang_given, run.world);
  }
  TickInput input = TickInput::Script(std::move(script));
  if (options.autoplay) {
    std::unique_ptr<ComputerPlayer> player = MakeComputerPlayer(*options.autoplay);
    if (!player) return Fail("no computer player called '" + *options.autoplay + "'");
    // Replaces the script as the source of events; the script's seed and start values, taken
    // above, still apply.
    input = TickInput::Computer(std::move(player));
  }
  HeadlessPlatform platform;
  if (!RunTicks(run, platform, options.frames, input, options.autoplay.has_value(), outputs.trace,
                error))
    return Fail(error);
  if (!WriteResults(run, platform, options, outputs, error)) return Fail(error);
  return 0;
}

}  // namespace mx
