#include "bridge_script_text.h"

namespace vornhal::framework::gtk {

std::string to_script_json(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The internals object may be missing on a page that the bridge was not given
// (or before it ran); the call is then dropped instead of raising in the page.
std::string reply_script(std::int64_t id, bool ok, const nlohmann::json& payload) {
  return "(function(){var i=window.__VORNHAL_INTERNALS__;if(i&&i.onReply){i.onReply(" + std::to_string(id) + "," +
         (ok ? "true" : "false") + "," + to_script_json(payload) + ");}})();";
}

std::string event_script(std::string_view event, const nlohmann::json& payload) {
  return "(function(){var i=window.__VORNHAL_INTERNALS__;if(i&&i.onEvent){i.onEvent(" +
         to_script_json(std::string(event)) + "," + to_script_json(payload) + ");}})();";
}

}  // namespace vornhal::framework::gtk
