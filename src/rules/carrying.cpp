#include "rules/carrying.h"

namespace mx {

void UpdateCarriedStones(Game&) {}

}  // namespace mx
