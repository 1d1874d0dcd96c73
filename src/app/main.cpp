/*
 * Runs the program from the command line to the exit code. Wrong arguments end with 2, help and
 * version print and end with 0, and a headless run without pictures ends with 1; otherwise the
 * chosen runner's result is returned. Both modes fill the same GameRun with the picture folder and
 * winners file before handing it over, but only the windowed one takes a settings file, prepares
 * the winners file and draws a seed when none is given.
 */
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/seed.h"
#include "app/window_loop.h"
#include "files/game_paths.h"
#include "files/temporary_cleanup.h"

namespace {

// What ended runs left in the folders this one writes.
void TidyUp(const std::string& score_file,
            std::initializer_list<std::optional<std::string>> outputs) {
  std::vector<std::string> folders = {std::filesystem::path(score_file).parent_path().string()};
  for (const std::optional<std::string>& out : outputs)
    if (out) folders.push_back(std::filesystem::path(*out).parent_path().string());
  const std::string removed = mx::RemoveLeftoverTemporaries(folders);
  if (!removed.empty()) mx::TellLine(removed);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  mx::ParsedOptions parsed = mx::ParseOptions(args);
  if (!parsed.error.empty()) {
    mx::TellLine(parsed.error);
    return 2;
  }
  mx::Options& options = parsed.options;
  if (options.mode == mx::Options::Mode::Help) {
    std::cout << mx::UsageText();
    return 0;
  }
  if (options.mode == mx::Options::Mode::Version) {
    std::cout << mx::VersionText();
    return 0;
  }
  if (options.dir && !std::filesystem::is_directory(*options.dir)) {
    mx::TellLine("--dir " + mx::Shown(*options.dir) + ": no such folder");
    return 2;
  }
  auto run = std::make_unique<mx::GameRun>();
  // Without --lang the world keeps the language it was built with.
  if (options.lang) run->world.Lang = *options.lang;
  if (options.mode == mx::Options::Mode::Headless) {
    // The working directory (or --dir) is the game directory, as ../shared/headless.md says.
    const mx::GamePaths paths = mx::HeadlessPaths(mx::ProcessPathInputs(options.dir));
    if (!paths.no_pictures.empty()) {
      mx::TellLine(paths.no_pictures);
      return 1;
    }
    run->settings.ResourceDir = paths.resource_dir;
    run->settings.ScoreFilePath = paths.score_file;
    // Leftovers go before the runner starts, so the sweep cannot meet a temporary of this run.
    TidyUp(paths.score_file, {options.headless.dump_path, options.headless.trace_path,
                              options.headless.screenshot_path});
    return mx::RunHeadless(*run, options.headless);
  }
  const mx::GamePaths paths = mx::PlayPaths(mx::ProcessPathInputs(options.dir));
  run->settings.ResourceDir = paths.resource_dir;
  run->settings.ScoreFilePath = paths.score_file;
  options.window.screenshot_dir = paths.screenshot_dir;
  if (!options.fresh && !paths.settings_file.empty())
    options.window.settings_path = paths.settings_file;
  // TidyUp takes the parent of each path, so the made-up name x makes the screenshot folder itself
  // the one searched.
  TidyUp(paths.score_file, {options.window.dump_path, options.window.record_path,
                            paths.screenshot_dir + "/x", options.window.settings_path});
  bool failed = false;
  const std::string moved = mx::PrepareScoreFile(paths, failed);
  // A failure is told but does not stop the game; a note about success goes to standard output
  // instead.
  if (failed) {
    mx::TellLine(moved);
  } else if (!moved.empty()) {
    std::cout << "miralux3: " << mx::Escaped(moved) << std::endl;
  }
  run->settings.Seed = options.seed ? *options.seed : mx::FreshSeed();
  return mx::RunWindowed(*run, options.window);
}
