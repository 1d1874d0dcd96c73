#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/seed.h"
#include "app/window_loop.h"
#include "files/game_paths.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  mx::ParsedOptions parsed = mx::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "miralux3: " << parsed.error << "\n";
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
  auto run = std::make_unique<mx::GameRun>();
  if (options.lang) run->world.Lang = *options.lang;
  if (options.mode == mx::Options::Mode::Headless) {
    // The working directory (or --dir) is the game directory, as ../shared/headless.md says.
    const mx::GamePaths paths = mx::HeadlessPaths(mx::ProcessPathInputs(options.dir));
    if (!paths.no_pictures.empty()) {
      std::cerr << "miralux3: " << paths.no_pictures << "\n";
      return 1;
    }
    run->settings.ResourceDir = paths.resource_dir;
    run->settings.ScoreFilePath = paths.score_file;
    return mx::RunHeadless(*run, options.headless);
  }
  const mx::GamePaths paths = mx::PlayPaths(mx::ProcessPathInputs(options.dir));
  run->settings.ResourceDir = paths.resource_dir;
  run->settings.ScoreFilePath = paths.score_file;
  options.window.screenshot_dir = paths.screenshot_dir;
  const std::string moved = mx::PrepareScoreFile(paths);
  if (!moved.empty()) std::cout << "miralux3: " << moved << std::endl;
  run->settings.Seed = options.seed ? *options.seed : mx::FreshSeed();
  return mx::RunWindowed(*run, options.window);
}
