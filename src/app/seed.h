// The seed of a run that was given none: the one place that reads the clock.
#pragma once

#include <cstdint>

namespace mx {

uint64_t FreshSeed();

}  // namespace mx
