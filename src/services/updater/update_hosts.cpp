#include "update_hosts.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

#include "update_pipeline.h"

namespace vornhal::update {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// One part of a parsed address, or nullopt when the address has none.
std::optional<std::string> url_part(CURLU* url, CURLUPart which, unsigned int flags = 0) {
  char* value = nullptr;
  if (curl_url_get(url, which, &value, flags) != CURLUE_OK || value == nullptr) return std::nullopt;
  std::string text(value);
  curl_free(value);
  return text;
}

}  // namespace

// Parsed by libcurl, the same parser the fetch itself uses, so the check and the
// request can never read one address two ways.
std::optional<std::string> address_origin(const std::string& url) {
  UrlHandle handle(curl_url(), curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  // A user name could make a reader see one host while the client asks another.
  if (url_part(handle.get(), CURLUPART_USER) || url_part(handle.get(), CURLUPART_PASSWORD)) return std::nullopt;
  const auto scheme = url_part(handle.get(), CURLUPART_SCHEME);
  const auto host = url_part(handle.get(), CURLUPART_HOST);
  const auto port = url_part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || host->empty() || !port) return std::nullopt;
  const std::string scheme_name = lower(*scheme);
  if (scheme_name != "http" && scheme_name != "https") return std::nullopt;
  return scheme_name + "://" + lower(*host) + ":" + *port;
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
