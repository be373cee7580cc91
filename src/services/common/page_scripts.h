// The page script of each service (src/services/<name>/page_script.js), compiled
// in: it binds the service's operations to the page's global API object through
// the core bridge script's call helper.
#pragma once

#include <string_view>

namespace vornhal::services::page_scripts {

extern const std::string_view clipboard;
extern const std::string_view dialog;
extern const std::string_view fs;
extern const std::string_view notification;
extern const std::string_view opener;
extern const std::string_view process;
extern const std::string_view shell;
extern const std::string_view store;
extern const std::string_view updater;

}  // namespace vornhal::services::page_scripts
