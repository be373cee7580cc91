// One GET request over libcurl: TLS verified against the system's certificate store,
// up to kMaxRedirects redirects followed (http and https only, each target checked
// before it is asked), the whole body read into memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vornhal::update {

// A failure of the client itself (bad address, connection, TLS, broken body);
// what() is the client's error text.
class HttpClientError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HttpGetOptions {
  std::vector<std::pair<std::string, std::string>> headers;
  // Called once when the body starts (with its announced length, if any), then for
  // every chunk received. Only called for a 2xx answer.
  std::function<void(std::optional<std::uint64_t> content_length)> on_start;
  std::function<void(std::size_t chunk_length)> on_chunk;
  // Asked with every redirect target before anything is sent to it; throws to refuse
  // the redirect (the exception leaves http_get as thrown). Unset: targets are followed.
  std::function<void(const std::string& target)> check_redirect;
};

struct HttpGetResult {
  long status = 0;
  std::string body;  // empty unless status is 2xx: other bodies are not read
};

// Besides the connect time-out, a transfer ends with an error when it takes longer
// than kTransferTimeout in all, when it moves less than a byte a second for
// kStallTimeout, and at once after cancel_all_transfers().
inline constexpr long kTransferTimeoutSeconds = 15 * 60;
inline constexpr long kStallTimeoutSeconds = 30;
inline constexpr int kMaxRedirects = 10;

HttpGetResult http_get(const std::string& url, const HttpGetOptions& options = {});

// Ends every running and later transfer of this process with an error (the
// application is closing; nothing may keep it waiting on the network).
void cancel_all_transfers();

bool is_success_status(long status);

// "HTTP 404 Not Found"; a status without a standard phrase gives "<unknown status code>".
std::string http_status_error_text(long status);

// The standard reason phrase, or an empty string when there is none.
const char* standard_reason_phrase(long status);

}  // namespace vornhal::update
