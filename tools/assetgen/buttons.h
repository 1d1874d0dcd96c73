// Six button pictures of 64 x 48 one below the other, 144 pixels apart, each as its idle,
// hover and pressed look (64 x 864). The game writes the labels over them.
#pragma once

#include "assetgen/canvas.h"

namespace mx::assetgen {

inline constexpr int kButtonVariants = 6;
inline constexpr int kButtonStride = 144;

Canvas DrawButtons();

}  // namespace mx::assetgen
