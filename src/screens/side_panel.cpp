#include "screens/side_panel.h"

namespace mx {

void DrawSidePanel(Game&) {}

}  // namespace mx
