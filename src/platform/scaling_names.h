// The scaling modes by the names the command line and the kept settings use.
#pragma once

#include <optional>
#include <string_view>

#include "platform/viewport.h"

namespace mx {

struct ScalingName {
  Scaling scaling;
  std::string_view name;
};

constexpr ScalingName kScalingNames[] = {
    {Scaling::Sharp, "sharp"}, {Scaling::Pixel, "pixel"}, {Scaling::Smooth, "smooth"}};

constexpr std::optional<Scaling> ScalingNamed(std::string_view name) {
  for (const ScalingName& s : kScalingNames)
    if (s.name == name) return s.scaling;
  return std::nullopt;
}

constexpr std::string_view NameOfScaling(Scaling scaling) {
  for (const ScalingName& s : kScalingNames)
    if (s.scaling == scaling) return s.name;
  return kScalingNames[0].name;
}

}  // namespace mx
