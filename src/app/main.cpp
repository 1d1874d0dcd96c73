#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/seed.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  mx::ParsedOptions parsed = mx::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "miralux3: " << parsed.error << "\n";
    return 2;
  }
  const mx::Options& options = parsed.options;
  if (options.mode == mx::Options::Mode::Help) {
    std::cout << mx::kUsage;
    return 0;
  }
  auto run = std::make_unique<mx::GameRun>();
  if (options.mode == mx::Options::Mode::Headless) return mx::RunHeadless(*run, options.headless);
  run->settings.Seed = options.seed ? *options.seed : mx::FreshSeed();
  return mx::RunWindowed(*run, options.window);
}
