#include "web/browser_score_store.h"

#include <emscripten.h>

namespace mx {

std::string BrowserScoreStore::Save(ScoreTable& table) {
  std::string problem = file_.Save(table);
  if (!problem.empty()) return problem;
  // The page copies the file to the browser's database in the background; a failure there can
  // only be told on the console, as the file itself is already replaced.
  emscripten_run_script("Module.keepScores()");
  return "";
}

}  // namespace mx
