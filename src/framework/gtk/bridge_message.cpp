/*
 * Turns what a page supplies into values for the host: the JSON text of a message into a
 * BridgeMessage, and an address into its origin. Malformed input gives an empty optional or the
 * text "null", not an exception.
 */
#include "bridge_message.h"

#include <algorithm>
#include <cctype>

namespace vornhal::framework::gtk {

std::optional<BridgeMessage> parse_bridge_message(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object, so the
  // next check covers it too.
  auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  auto id = parsed.find("id");
  if (id == parsed.end() || !id->is_number_integer()) return std::nullopt;
  BridgeMessage message;
  message.id = id->get<std::int64_t>();
  // A missing or non-string "cmd" leaves the command empty but keeps the message, since its id
  // still allows an answer.
  auto cmd = parsed.find("cmd");
  if (cmd != parsed.end() && cmd->is_string()) message.command = cmd->get<std::string>();
  auto args = parsed.find("args");
  if (args != parsed.end() && !args->is_null()) message.args = std::move(*args);
  return message;
}

std::string origin_of_uri(std::string_view uri) {
  // A blob: address carries its creator's origin inside it.
  if (uri.starts_with("blob:")) uri.remove_prefix(5);
  auto scheme_end = uri.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) return "null";
  std::string scheme(uri.substr(0, scheme_end));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view rest = uri.substr(scheme_end + 3);
  auto authority_end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authority_end);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty()) return "null";
  std::string host(authority);
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  // The default port is not part of an origin's text.
  if ((scheme == "http" && host.ends_with(":80")) || (scheme == "https" && host.ends_with(":443"))) {
    host.erase(host.rfind(':'));
  }
  return scheme + "://" + host;
}

}  // namespace vornhal::framework::gtk
