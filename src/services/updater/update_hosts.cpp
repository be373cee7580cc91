#include "update_hosts.h"

#include <algorithm>
#include <cctype>

#include "update_pipeline.h"

namespace vornhal::update {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::optional<std::string> address_origin(const std::string& url) {
  const auto scheme_end = url.find("://");
  if (scheme_end == std::string::npos) return std::nullopt;
  const std::string scheme = lower(url.substr(0, scheme_end));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const auto authority_start = scheme_end + 3;
  const auto authority_end = url.find_first_of("/?#", authority_start);
  std::string authority = lower(url.substr(
      authority_start, authority_end == std::string::npos ? std::string::npos : authority_end - authority_start));
  // A user name could make a reader see one host while the client asks another.
  if (authority.empty() || authority.find_first_of("@\\ ") != std::string::npos) return std::nullopt;
  std::string host = authority;
  std::string port = scheme == "https" ? "443" : "80";
  const auto colon = authority.rfind(':');
  if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      return std::nullopt;
    port.erase(0, std::min(port.find_first_not_of('0'), port.size() - 1));
  }
  if (host.empty()) return std::nullopt;
  return scheme + "://" + host + ":" + port;
}

UpdateHosts::UpdateHosts(const std::vector<std::string>& addresses) {
  for (const auto& address : addresses) {
    if (auto origin = address_origin(address)) origins_.push_back(*origin);
  }
}

bool UpdateHosts::allows(const std::string& url) const {
  const auto origin = address_origin(url);
  return origin && std::find(origins_.begin(), origins_.end(), *origin) != origins_.end();
}

void UpdateHosts::require(const std::string& url) const {
  if (!allows(url)) throw UpdaterError("refused: " + url + " is not an address of this application's update hosts");
}

}  // namespace vornhal::update
