/*
 * Fetches a body over HTTP, checks an installer's signature, and writes and starts the installer.
 * Each step turns the HTTP, minisign or installer-file exception it expects into UpdaterError, so
 * callers need to catch only one type. The steps share no state, so keeping them in order is up to
 * the caller.
 */
#include "update_pipeline.h"

#include <cstdint>
#include <span>

#include "installer_file.h"
#include "minisign.h"

namespace vornhal::update {

std::string fetch_body(const std::string& url, const HttpGetOptions& options) {
  HttpGetResult result;
  try {
    result = http_get(url, options);
  } catch (const HttpClientError& e) {
    throw UpdaterError(e.what());
  }
  if (!is_success_status(result.status)) throw UpdaterError(http_status_error_text(result.status));
  return std::move(result.body);
}

// Returns normally only when both texts parse and the signature matches. Each stage has its own
// try block so that the message prefix tells a bad key from a bad signature text or a failed
// match.
void verify_installer(const std::string& pubkey, std::string_view signature, const std::string& installer) {
  minisign::PublicKey key;
  try {
    key = minisign::parse_public_key_base64(pubkey);
  } catch (const minisign::MinisignError& e) {
    throw UpdaterError(std::string("bad updater pubkey: ") + e.what());
  }
  minisign::Signature parsed;
  try {
    parsed = minisign::parse_signature_base64(signature);
  } catch (const minisign::MinisignError& e) {
    throw UpdaterError(std::string("bad signature blob: ") + e.what());
  }
  try {
    minisign::verify(key, parsed, std::span(reinterpret_cast<const std::uint8_t*>(installer.data()), installer.size()));
  } catch (const minisign::MinisignError& e) {
    throw UpdaterError(std::string("signature verification failed: ") + e.what());
  }
}

// Does not check the signature itself: verify_installer must have accepted these same bytes
// before. The start is reached only if the write did not throw.
void write_and_start_installer(const std::filesystem::path& target, const std::string& installer,
                               const std::vector<std::string>& arguments) {
  try {
    write_installer_file(target, installer);
    start_detached(target, arguments);
  } catch (const InstallerIoError& e) {
    throw UpdaterError(e.what());
  }
}

}  // namespace vornhal::update
