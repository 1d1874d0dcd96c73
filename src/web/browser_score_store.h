// The winners file in the browser: "vodid.dat" in the page's persistent storage, mounted at
// /save and kept in the browser's database. Other tabs of the page may save at the same time, and
// their saves reach this tab's /save only when the page reads the database again, which it does
// between frames. So a save is carried out by the page: under a lock all tabs share, it reads the
// database, lets this store merge the game's new winners into what it found (mx_keep_winners),
// writes the database and tells the other tabs, which read it and show the new table.
#pragma once

#include <optional>

#include "files/score_store.h"

namespace mx {

inline constexpr const char* kBrowserSaveDir = "/save";

class BrowserScoreStore : public ScoreStore {
 public:
  BrowserScoreStore() : file_(std::string(kBrowserSaveDir) + "/vodid.dat") {}
  std::string Load(ScoreTable& table) override { return file_.Load(table); }
  // Asks the page to carry out the save; the table stays as it is until then.
  std::string Save(ScoreTable& table) override;
  std::string Name() const override { return file_.Name(); }

  // Carries out the save asked for last, merging into the file as it is now; `shown` becomes the
  // stored table unless the game changed it meanwhile. Returns what went wrong.
  std::string Flush(ScoreTable& shown);
  // Reads the file again and shows it, this game's new winners kept in it.
  std::string Reload(ScoreTable& table) { return file_.Reload(table); }

 private:
  ScoreFileStore file_;
  std::optional<ScoreTable> pending_;
};

}  // namespace mx
