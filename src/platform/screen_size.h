// The size of the game's picture: every screen, board and frame piece is laid out on it, and the
// window and the page scale it.
#pragma once

namespace mx {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

}  // namespace mx
