/*
 * Runs the two update commands over HTTP and turns the exceptions of the HTTP, signature and file
 * layers into the CommandError text the page gets. The JSON entry points read their arguments and
 * pass them to the typed functions, which share get_or_throw for the request and the status check.
 * An install runs in a fixed order: file name and signature text are checked before the download,
 * the downloaded bytes are verified in memory, and only then is a file written and started. No
 * state is kept between calls.
 */
#include "update_commands.h"

#include <span>
#include <system_error>

#include "framework/command_args.h"
#include "http_get.h"
#include "installer_file.h"
#include "minisign.h"
#include "updater_pubkey.h"
#include "utf8_lossy.h"

namespace vornhal::host {
namespace {

using framework::CommandError;

constexpr std::string_view kFetchCommand = "fetch_update_manifest";
constexpr std::string_view kInstallCommand = "download_and_run_installer";

// Unicode white space (the White_Space property) at the start of s, in bytes.
std::size_t white_space_prefix_length(std::string_view s) {
  // Entries are two or three bytes long, which is where the limit of 3 in
  // white_space_suffix_length comes from.
  static constexpr std::string_view kMultiByte[] = {
      "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
      "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
      "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
      "\xE3\x80\x80"};
  if (s.empty()) return 0;
  char c = s.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (auto ws : kMultiByte) {
    if (s.starts_with(ws)) return ws.size();
  }
  return 0;
}

// Tries the last one, two and three bytes and accepts a tail only if one white-space character
// fills it exactly. For "ab\xC2\xA0" the tail "\xA0" matches nothing, then "\xC2\xA0" matches and
// gives 2.
std::size_t white_space_suffix_length(std::string_view s) {
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
    auto tail = s.substr(s.size() - n);
    if (white_space_prefix_length(tail) == n) return n;
  }
  return 0;
}

// A length of 0 ends each loop, so text made of white space alone comes back empty. The result is
// a view into the caller's text and must not outlive it.
std::string_view trim_unicode_white_space(std::string_view s) {
  while (std::size_t n = white_space_prefix_length(s)) s.remove_prefix(n);
  while (std::size_t n = white_space_suffix_length(s)) s.remove_suffix(n);
  return s;
}

update::HttpGetResult get_or_throw(const std::string& url, const update::HttpGetOptions& options) {
  update::HttpGetResult result;
  try {
    result = update::http_get(url, options);
  } catch (const update::HttpClientError& e) {
    throw CommandError(e.what());
  }
  // A refused status throws just as a failed transfer does, so callers use the body without a
  // check of their own.
  if (!update::is_success_status(result.status)) throw CommandError(update::http_status_error_text(result.status));
  return result;
}

}  // namespace

UpdateCommandSettings default_update_command_settings() {
  UpdateCommandSettings settings;
  settings.updater_pubkey = std::string(kBuiltInUpdaterPubkey);
  std::error_code ec;
  settings.temp_dir = std::filesystem::temp_directory_path(ec);
  // On failure temp_directory_path returns an empty path, which would make the installer's target
  // relative to the working directory.
  if (ec) settings.temp_dir = "/tmp";
  return settings;
}

std::string fetch_update_manifest_text(const std::string& url) {
  update::HttpGetOptions options;
  // Asks caches along the way to revalidate, so that a stored copy doesn't hide a newer manifest.
  options.headers = {{"cache-control", "no-cache"}, {"pragma", "no-cache"}};
  return update::utf8_lossy(get_or_throw(url, options).body);
}

std::filesystem::path download_verify_and_start_installer(const std::string& url, const std::string& filename,
                                                          const std::string& signature,
                                                          const UpdateCommandSettings& settings) {
  // Separators are dropped, so the result is a single path component: "../a b.exe" becomes
  // "..ab.exe".
  std::string safe_name = sanitize_installer_filename(filename);
  // "." and ".." survive the filter but would name the directory or its parent.
  if (safe_name.empty() || safe_name == "." || safe_name == "..") throw CommandError("invalid filename");

  std::string_view trimmed_signature = trim_unicode_white_space(signature);
  if (trimmed_signature.empty()) throw CommandError("missing signature; refusing to install unsigned binary");

  const std::filesystem::path target = settings.temp_dir / safe_name;

  // The whole installer stays in memory, so the bytes verified below are the same ones that are
  // written to disk.
  const std::string installer = get_or_throw(url, {}).body;

  // Separate try blocks give a bad key, a malformed signature and a failed verification different
  // prefixes in the error text.
  minisign::PublicKey key;
  try {
    key = minisign::parse_public_key_base64(settings.updater_pubkey);
  } catch (const minisign::MinisignError& e) {
    throw CommandError(std::string("bad updater pubkey: ") + e.what());
  }
  minisign::Signature parsed_signature;
  try {
    parsed_signature = minisign::parse_signature_base64(trimmed_signature);
  } catch (const minisign::MinisignError& e) {
    throw CommandError(std::string("bad signature blob: ") + e.what());
  }
  try {
    // No result is looked at here: going on to the write means that verify did not throw, so this
    // call must stay ahead of it.
    minisign::verify(key, parsed_signature,
                     std::span(reinterpret_cast<const std::uint8_t*>(installer.data()), installer.size()));
  } catch (const minisign::MinisignError& e) {
    throw CommandError(std::string("signature verification failed: ") + e.what());
  }

  try {
    update::write_installer_file(target, installer);
    update::start_detached(target, {"/S"});
  } catch (const update::InstallerIoError& e) {
    throw CommandError(e.what());
  }
  return target;
}

nlohmann::json fetch_update_manifest(const nlohmann::json& args) {
  framework::CommandArgs read(std::string(kFetchCommand), args);
  return fetch_update_manifest_text(read.string("url"));
}

nlohmann::json download_and_run_installer(const nlohmann::json& args) {
  return download_and_run_installer(args, default_update_command_settings());
}

nlohmann::json download_and_run_installer(const nlohmann::json& args, const UpdateCommandSettings& settings) {
  framework::CommandArgs read(std::string(kInstallCommand), args);
  std::string url = read.string("url");
  std::string filename = read.string("filename");
  std::string signature = read.string("signature");
  download_verify_and_start_installer(url, filename, signature, settings);
  return nullptr;
}

}  // namespace vornhal::host
