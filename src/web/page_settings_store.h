// The player's settings in the page's local storage, as the same JSON the desktop keeps in
// settings.json; the page reads and writes the storage (Module.keptSettingsText,
// Module.keepSettings), so a browser that refuses it keeps nothing and the game goes on.
#pragma once

#include <string>

#include "app/settings_store.h"

namespace mx {

class PageSettingsStore : public SettingsStore {
 public:
  std::string Load(KeptSettings& out) override;
  std::string Save(const KeptSettings& settings) override;
  std::string Name() const override { return "the page's settings"; }
};

}  // namespace mx
