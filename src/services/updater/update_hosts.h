// Where update fetches may go: the origins (scheme, host and port) of the
// configured update endpoints and of the build's service address. A page can ask
// the host to fetch an address; anything else would make the host a reader of
// intranet and loopback addresses outside the browser's cross-origin rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vornhal::update {

// "scheme://host:port" of an http(s) address, lower-cased, with the default port
// written out; nullopt for anything else (other schemes, user names, no host).
std::optional<std::string> address_origin(const std::string& url);

class UpdateHosts {
 public:
  UpdateHosts() = default;
  // Addresses whose origins are allowed; ones that are not http(s) addresses are skipped.
  explicit UpdateHosts(const std::vector<std::string>& addresses);

  bool allows(const std::string& url) const;
  // Throws UpdaterError naming the address when it is not on an update host.
  void require(const std::string& url) const;

 private:
  std::vector<std::string> origins_;
};

}  // namespace vornhal::update
