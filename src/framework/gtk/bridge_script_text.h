// JavaScript texts the backend evaluates in a page to deliver replies and events
// (see the bridge transport in framework/backend.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vornhal::framework::gtk {

// JSON text safe to embed in a script: invalid UTF-8 is replaced instead of throwing.
std::string to_script_json(const nlohmann::json& value);

std::string reply_script(std::int64_t id, bool ok, const nlohmann::json& payload);
std::string event_script(std::string_view event, const nlohmann::json& payload);

}  // namespace vornhal::framework::gtk
