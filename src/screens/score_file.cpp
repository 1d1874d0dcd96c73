#include "screens/score_file.h"

namespace mx {

void ReadScoreFile(Game&) {}
void WriteScoreFile(Game&) {}

}  // namespace mx
