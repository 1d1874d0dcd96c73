// The winners file in the browser: "vodid.dat" in the page's persistent storage, mounted at
// /save. Written as on the desktop (temporary file, then rename), then synced to the browser's
// database so it is there after a reload.
#pragma once

#include "files/score_store.h"

namespace mx {

inline constexpr const char* kBrowserSaveDir = "/save";

class BrowserScoreStore : public ScoreStore {
 public:
  BrowserScoreStore() : file_(std::string(kBrowserSaveDir) + "/vodid.dat") {}
  std::string Load(ScoreTable& table) override { return file_.Load(table); }
  std::string Save(ScoreTable& table) override;
  std::string Name() const override { return file_.Name(); }

 private:
  ScoreFileStore file_;
};

}  // namespace mx
