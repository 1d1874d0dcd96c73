/*
 * Holds a requested save until Flush is called to write it to the file.
 */
#include "web/browser_score_store.h"

#include <emscripten.h>

#include "screens/score_file.h"

namespace mx {

std::string BrowserScoreStore::Save(ScoreTable& table) {
  pending_ = table;
  emscripten_run_script("Module.keepScores()");
  return "";
}

std::string BrowserScoreStore::Flush(ScoreTable& shown) {
  if (!pending_) return "";
  ScoreTable table = *pending_;
  // Compared before file_.Save, which takes the table by reference and may change it.
  const bool unchanged = EncodeScoreFile(shown) == EncodeScoreFile(table);
  pending_.reset();
  const std::string problem = file_.Save(table);
  if (problem.empty() && unchanged) shown = table;
  return problem;
}

}  // namespace mx
