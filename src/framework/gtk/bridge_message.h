// One message a page posts to the "vornhal_ipc" channel, parsed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vornhal::framework::gtk {

struct BridgeMessage {
  std::int64_t id = 0;
  std::string command;
  nlohmann::json args = nlohmann::json::object();
};

// Parses {"id": <integer>, "cmd": "<name>", "args": {...}}. A message without a
// usable id cannot be answered and yields nothing; a missing "args" is an empty object.
std::optional<BridgeMessage> parse_bridge_message(std::string_view text);

// "scheme://host[:port]" of a page address, or "null" when it has no host
// (about:blank, data:, blob: without an inner origin).
std::string origin_of_uri(std::string_view uri);

}  // namespace vornhal::framework::gtk
