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
#include "files/file_identity.h"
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
  std::cerr << "miralux3: " << error << "\n";
  return 1;
}

struct NamedFile {
  const std::string* option;
  FileIdentity identity;
};

// Two options naming one file would overwrite each other (or the script being replayed), however
// the two paths are spelt: they are compared as the files they lead to. A path that cannot be
// identified is refused when it is read or opened.
bool CheckDistinctPaths(const HeadlessOptions& options, std::vector<NamedFile>& seen,
                        std::string& error) {
  for (const auto* path :
       {&options.input_path, &options.dump_path, &options.screenshot_path, &options.trace_path}) {
    if (!*path) continue;
    NamedFile file{&**path, {}};
    std::string reason;
    if (!IdentifyFile(**path, file.identity, reason)) continue;
    for (const NamedFile& other : seen) {
      if (SameFile(other.identity, file.identity)) {
        error = **path + ": names the same file as " + *other.option;
        return false;
      }
    }
    seen.push_back(file);
  }
  return true;
}

// Created exclusively, so no temporary can be a file named by an option; checked all the same,
// since losing the input script or an output costs more than the look.
bool CheckTemporaries(const Outputs& out, const std::vector<NamedFile>& seen, std::string& error) {
  for (const auto* file : {&out.dump, &out.screenshot, &out.trace}) {
    if (!*file) continue;
    for (const NamedFile& other : seen) {
      if (SameFile(other.identity, (*file)->temporary())) {
        error = *other.option + ": is the temporary file of another output";
        return false;
      }
    }
  }
  return true;
}

bool OpenOutput(const std::optional<std::string>& path, std::optional<PendingFile>& file,
                std::string& error) {
  if (!path) return true;
  file.emplace();
  return file->Open(*path, error);
}

bool OpenOutputs(const HeadlessOptions& options, Outputs& out, std::string& error) {
  std::vector<NamedFile> seen;
  return CheckDistinctPaths(options, seen, error) &&
         OpenOutput(options.dump_path, out.dump, error) &&
         OpenOutput(options.screenshot_path, out.screenshot, error) &&
         OpenOutput(options.trace_path, out.trace, error) && CheckTemporaries(out, seen, error);
}

bool CommitOutput(PendingFile& file, std::string& error) {
  if (!file.Commit(error)) return false;
  if (const std::string note = file.Note(); !note.empty())
    std::cerr << "miralux3: " << note << "\n";
  return true;
}

// Ticks FrameCount up to `frames` - 1, each after the events `input` has for it; stops after a
// tick that ends the program.
bool RunTicks(GameRun& run, Platform& platform, int64_t frames, TickInput& input,
              std::optional<PendingFile>& trace, std::string& error) {
  World& g = run.world;
  ScoreFileStore scores(run.settings.ScoreFilePath);
  StderrMessages messages;
  FrameDriver driver(run, scores, messages);
  const std::vector<InputEvent> no_platform_input;
  while (g.FrameCount < frames) {
    const int frame = g.FrameCount;
    input.Deliver(g, no_platform_input);
    TickResult result = driver.Tick(platform);
    if (!result.ok) {
      error = result.error;
      return false;
    }
    if (trace && !trace->Write(TraceLine(g, run.frame, frame).dump() + "\n", error)) return false;
    if (g.QuitRequested) break;
  }
  return true;
}

bool WriteResults(const GameRun& run, const HeadlessPlatform& platform,
                  const HeadlessOptions& options, Outputs& out, std::string& error) {
  if (out.trace && !CommitOutput(*out.trace, error)) return false;
  if (out.dump) {
    if (!out.dump->Write(DumpState(run.world, run.frame).dump(2) + "\n", error) ||
        !CommitOutput(*out.dump, error))
      return false;
  }
  if (out.screenshot) {
    std::string png;
    if (!EncodePng(platform.shown(), png, error)) {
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
  if (!script.cut_note.empty()) std::cerr << "miralux3: " << script.cut_note << "\n";
  Outputs outputs;
  if (!OpenOutputs(options, outputs, error)) return Fail(error);

  run.settings.Seed = options.seed ? *options.seed : script.seed ? *script.seed : FreshSeed();
  TickInput input = TickInput::Script(std::move(script));
  if (options.autoplay) {
    std::unique_ptr<ComputerPlayer> player = MakeComputerPlayer(*options.autoplay);
    if (!player) return Fail("no computer player called '" + *options.autoplay + "'");
    input = TickInput::Computer(std::move(player));
  }
  HeadlessPlatform platform;
  if (!RunTicks(run, platform, options.frames, input, outputs.trace, error)) return Fail(error);
  if (!WriteResults(run, platform, options, outputs, error)) return Fail(error);
  return 0;
}

}  // namespace mx
