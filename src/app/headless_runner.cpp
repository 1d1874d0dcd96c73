#include "app/headless_runner.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "app/input_script.h"
#include "app/pending_file.h"
#include "app/seed.h"
#include "app/state_dump.h"
#include "platform/bitmap_file.h"
#include "platform/platform.h"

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

// Two options naming one file would overwrite each other (or the script being replayed).
bool CheckDistinctPaths(const HeadlessOptions& options, std::string& error) {
  std::vector<std::pair<std::filesystem::path, const std::string*>> seen;
  for (const auto* path :
       {&options.input_path, &options.dump_path, &options.screenshot_path, &options.trace_path}) {
    if (!*path) continue;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(**path, ec);
    if (ec) full = std::filesystem::absolute(**path).lexically_normal();
    for (const auto& [other, name] : seen) {
      if (other == full) {
        error = **path + ": named by two options (" + *name + ")";
        return false;
      }
    }
    seen.emplace_back(full, &**path);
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
  return CheckDistinctPaths(options, error) && OpenOutput(options.dump_path, out.dump, error) &&
         OpenOutput(options.screenshot_path, out.screenshot, error) &&
         OpenOutput(options.trace_path, out.trace, error);
}

// Ticks FrameCount up to `frames` - 1, each after the events meant for it; stops after a tick
// that ends the program.
bool RunTicks(GameRun& run, Platform& platform, int64_t frames,
              const std::vector<InputEvent>& events, std::optional<PendingFile>& trace,
              std::string& error) {
  World& g = run.world;
  ScoreFileStore scores(run.settings.ScoreFilePath);
  StderrMessages messages;
  FrameDriver driver(run, scores, messages);
  size_t next = 0;
  while (g.FrameCount < frames) {
    const int frame = g.FrameCount;
    for (; next < events.size() && events[next].tick <= frame; ++next)
      DeliverInputEvent(g, events[next]);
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

bool WriteResults(const GameRun& run, Platform& platform, Outputs& out, std::string& error) {
  if (out.trace && !out.trace->Commit(error)) return false;
  if (out.dump) {
    if (!out.dump->Write(DumpState(run.world, run.frame).dump(2) + "\n", error) ||
        !out.dump->Commit(error))
      return false;
  }
  if (out.screenshot) {
    PendingFile& png = *out.screenshot;
    if (!png.Close(error) || !SavePng(platform.BackBuffer(), png.temp_path(), error) ||
        !png.Commit(error))
      return false;
  }
  return true;
}

}  // namespace

int RunHeadless(GameRun& run, const HeadlessOptions& options) {
  std::string error;
  InputScript script;
  if (options.input_path && !ReadInputScript(*options.input_path, script, error))
    return Fail(error);
  Outputs outputs;
  if (!OpenOutputs(options, outputs, error)) return Fail(error);

  run.settings.Seed = options.seed ? *options.seed : script.seed ? *script.seed : FreshSeed();
  HeadlessPlatform platform;
  if (!RunTicks(run, platform, options.frames, script.events, outputs.trace, error))
    return Fail(error);
  if (!WriteResults(run, platform, outputs, error)) return Fail(error);
  return 0;
}

}  // namespace mx
