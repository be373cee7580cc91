/*
 * Fetches one address into memory with its own libcurl handle, following redirects in a loop that
 * performs one request per turn. During a request libcurl calls back with body data, and the
 * status is judged at the first bytes so that refused bodies are cut off early. A process-wide
 * cancel flag is read before each request and by the progress callback; once set it stays set.
 * HTTP error statuses come back as results, while failures of the client are thrown as
 * HttpClientError.
 */
#include "http_get.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace vornhal::update {
namespace {

// Global set-up runs once per process, even with several threads arriving together. The outcome is
// kept, so after a failed set-up each later call throws the same error.
void ensure_curl() {
  static std::once_flag once;
  static CURLcode init_result = CURLE_OK;
  std::call_once(once, [] { init_result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (init_result != CURLE_OK) throw HttpClientError(curl_easy_strerror(init_result));
}

// Atomic because the closing thread may set it while transfers read it on others.
std::atomic<bool> g_cancelled{false};

// Called by the client about once a second even while nothing arrives.
int on_progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return g_cancelled.load() ? 1 : 0; }

// State of a single request in the redirect loop. It is built anew for each turn, so nothing from
// a redirect answer leaks into the next one; curl and options are borrowed from http_get.
struct Transfer {
  CURL* curl = nullptr;
  const HttpGetOptions* options = nullptr;
  HttpGetResult result;
  bool started = false;
  bool refused_status = false;  // a non-2xx answer: stop before reading its body
};

// libcurl's write callback. Returning the full length continues the transfer; the error value
// makes curl_easy_perform end with a write error, which http_get tells apart by refused_status.
size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (!t->started) {
    t->started = true;
    long status = 0;
    // The headers are complete by the first body bytes, so the status is already known here.
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (!is_success_status(status)) {
      t->refused_status = true;
      return CURL_WRITEFUNC_ERROR;
    }
    if (t->options->on_start) {
      // libcurl reports -1 when the server announced no length, for example with chunked encoding;
      // listeners then get nullopt instead of a huge unsigned number.
      curl_off_t announced = -1;
      curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      t->options->on_start(announced >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(announced))
                                          : std::nullopt);
    }
  }
  try {
    // Running out of memory must not send an exception through libcurl's C frames, so it is turned
    // into a write error.
    t->result.body.append(data, length);
  } catch (...) {
    return CURL_WRITEFUNC_ERROR;
  }
  if (t->options->on_chunk) t->options->on_chunk(length);
  return length;
}

std::string client_error_text(CURLcode code, const char* detail) {
  std::string text = curl_easy_strerror(code);
  // The general text comes first, then the detail from the error buffer when libcurl filled it in.
  if (detail && *detail) text.append(": ").append(detail);
  return text;
}

}  // namespace

void cancel_all_transfers() { g_cancelled.store(true); }

bool is_success_status(long status) { return status >= 200 && status <= 299; }

const char* standard_reason_phrase(long status) {
  switch (status) {
    case 100:
      return "Continue";
    case 101:
      return "Switching Protocols";
    case 102:
      return "Processing";
    case 103:
      return "Early Hints";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 203:
      return "Non Authoritative Information";
    case 204:
      return "No Content";
    case 205:
      return "Reset Content";
    case 206:
      return "Partial Content";
    case 207:
      return "Multi-Status";
    case 208:
      return "Already Reported";
    case 226:
      return "IM Used";
    case 300:
      return "Multiple Choices";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 305:
      return "Use Proxy";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 402:
      return "Payment Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 407:
      return "Proxy Authentication Required";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 416:
      return "Range Not Satisfiable";
    case 417:
      return "Expectation Failed";
    case 418:
      return "I'm a teapot";
    case 421:
      return "Misdirected Request";
    case 422:
      return "Unprocessable Entity";
    case 423:
      return "Locked";
    case 424:
      return "Failed Dependency";
    case 426:
      return "Upgrade Required";
    case 428:
      return "Precondition Required";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 451:
      return "Unavailable For Legal Reasons";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    case 506:
      return "Variant Also Negotiates";
    case 507:
      return "Insufficient Storage";
    case 508:
      return "Loop Detected";
    case 510:
      return "Not Extended";
    case 511:
      return "Network Authentication Required";
    default:
      // Reached for example by 306 and 599. It is an empty string and not null, so callers can
      // build a std::string from it directly.
      return "";
  }
}

std::string http_status_error_text(long status) {
  std::string phrase = standard_reason_phrase(status);
  if (phrase.empty()) phrase = "<unknown status code>";
  return "HTTP " + std::to_string(status) + " " + phrase;
}

HttpGetResult http_get(const std::string& url, const HttpGetOptions& options) {
  ensure_curl();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw HttpClientError("could not create the HTTP client");

  struct curl_slist* raw_headers = nullptr;
  for (const auto& [name, value] : options.headers) {
    auto* next = curl_slist_append(raw_headers, (name + ": " + value).c_str());
    // A failed append returns null but leaves the old list intact, which is why raw_headers is
    // overwritten only after this test and freed here.
    if (!next) {
      curl_slist_free_all(raw_headers);
      throw HttpClientError("could not build the request headers");
    }
    raw_headers = next;
  }
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(raw_headers, &curl_slist_free_all);
  char error_detail[CURL_ERROR_SIZE] = {0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  // Keeps libcurl from using signals for time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one request at a time, so that every target is
  // checked before a connection is made to it.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the requested host, in addition to the chain
  // check above.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
  // Progress reporting is off by default; without this line on_progress is not called and a
  // running transfer could not be cancelled.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &on_progress);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_detail);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &on_body);
  // libcurl keeps only the pointer, so the list has to live until the last request of the loop is
  // done.
  if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  std::string address = url;
  for (int redirects = 0;; ++redirects) {
    Transfer transfer;
    transfer.curl = c;
    transfer.options = &options;
    // Cleared so that an error in this request cannot show the detail of an earlier one.
    error_detail[0] = '\0';
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);

    // Catches a cancellation that came before this request, so no connection is opened for it.
    if (g_cancelled.load()) throw HttpClientError("the application is closing");
    CURLcode code = curl_easy_perform(c);
    if (code == CURLE_ABORTED_BY_CALLBACK) throw HttpClientError("the application is closing");
    // A refused status makes libcurl report a write error that on_body caused on purpose; that
    // case goes on to the status handling below.
    if (!transfer.refused_status && code != CURLE_OK) throw HttpClientError(client_error_text(code, error_detail));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &transfer.result.status);

    const char* target = nullptr;
    // libcurl gives the redirect target as an absolute address, even if the server sent a relative
    // one. A 3xx answer without a target, such as 304, falls through and is returned as the
    // result.
    if (transfer.result.status >= 300 && transfer.result.status <= 399)
      curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &target);
    if (target && *target) {
      // With the limit at 10, ten redirects are followed; when the eleventh request is also
      // redirected, redirects is 10 and this throws.
      if (redirects == kMaxRedirects) throw HttpClientError(curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
      // Copied at once, because the string belongs to the handle and does not outlive its next
      // request.
      address = target;
      if (options.check_redirect) options.check_redirect(address);
      continue;
    }

    if (!is_success_status(transfer.result.status)) {
      transfer.result.body.clear();
    } else if (!transfer.started && options.on_start) {
      // on_body does not run when no bytes arrive, as with 204, so the start is announced here
      // with length 0.
      options.on_start(0);  // an empty body
    }
    return std::move(transfer.result);
  }
}

}  // namespace vornhal::update
