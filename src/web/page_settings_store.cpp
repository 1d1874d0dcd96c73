/*
 * Passes the settings as JSON text to and from functions of the page's Module object.
 */
#include "web/page_settings_store.h"

#include <emscripten.h>

namespace mx {

std::string PageSettingsStore::Load(KeptSettings& out) {
  // Defaults first, so a page with nothing kept leaves no old values in out.
  out = KeptSettings{};
  const std::string text = emscripten_run_script_string("Module.keptSettingsText()");
  if (text.empty()) return "";  // nothing kept yet
  return ReadSettingsJson(text, out);
}

std::string PageSettingsStore::Save(const KeptSettings& settings) {
  // Kept in a local because the script reads its bytes through a pointer during the call.
  const std::string text = SettingsJson(settings);
  // clang-format off
  const int kept = EM_ASM_INT({ return Module.keepSettings(UTF8ToString($0)) ? 1 : 0; },
                              text.c_str());
  // clang-format on
  return kept ? "" : "the browser keeps no settings for the page";
}

}  // namespace mx
