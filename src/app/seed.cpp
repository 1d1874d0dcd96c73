#include "app/seed.h"

#include <chrono>
#include <random>

namespace mx {

uint64_t FreshSeed() {
  std::random_device device;
  uint64_t seed = (uint64_t{device()} << 32) ^ device();
  // The clock as well, in case the device is a fixed sequence on this machine.
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return seed ^ static_cast<uint64_t>(now);
}

}  // namespace mx
