// The values of World::ScreenState: which routine the frame runs (0 before the loading tick).
#pragma once

namespace mx {

enum ScreenStates {
  kNoScreen = 0,
  kGameScreen = 1,
  kHelpScreen = 2,
  kInfoScreen = 3,
  kEntryScreen = 4
};

}  // namespace mx
