/*
 * Carries out the update commands: fetching the manifest text, and downloading, verifying and
 * starting an installer. The JSON entry points read the arguments and pass them to the typed
 * functions, which check the address against the update hosts before fetching. Failures of the
 * pipeline come back as CommandError, the kind the page is answered with.
 */
#include "update_commands.h"

#include <system_error>

#include "framework/dispatch/command_args.h"
#include "update_build_settings.h"
#include "update_pipeline.h"
#include "utf8_lossy.h"

namespace vornhal::host {
namespace {

using framework::CommandError;

constexpr std::string_view kFetchCommand = "fetch_update_manifest";
constexpr std::string_view kInstallCommand = "download_and_run_installer";

// Unicode white space (the White_Space property) at the start of s, in bytes.
std::size_t white_space_prefix_length(std::string_view s) {
  static constexpr std::string_view kMultiByte[] = {
      "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
      "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
      "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  if (s.empty()) return 0;
  char c = s.front();
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (auto ws : kMultiByte) {
    if (s.starts_with(ws)) return ws.size();
  }
  return 0;
}

// Tries tails of 1 to 3 bytes, the longest encoding in the table, and accepts one only if a single
// white-space character fills it completely.
std::size_t white_space_suffix_length(std::string_view s) {
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
    auto tail = s.substr(s.size() - n);
    if (white_space_prefix_length(tail) == n) return n;
  }
  return 0;
}

// Each loop ends when the length found is 0. The result is a view into the caller's text, so that
// text must outlive it.
std::string_view trim_unicode_white_space(std::string_view s) {
  while (std::size_t n = white_space_prefix_length(s)) s.remove_prefix(n);
  while (std::size_t n = white_space_suffix_length(s)) s.remove_suffix(n);
  return s;
}

// Every address of a fetch, the first and each redirect target, is on an update
// host before anything is sent to it.
update::HttpGetOptions on_update_hosts(const UpdateCommandSettings& settings) {
  update::HttpGetOptions options;
  // The callback holds a reference to the hosts inside settings, so the options must not outlive
  // the settings they came from. It refuses a target by letting the exception from require escape.
  options.check_redirect = [&hosts = settings.update_hosts](const std::string& target) { hosts.require(target); };
  return options;
}

// The pipeline's failures reach the page as command errors.
template <typename Step>
auto as_command_error(Step step) {
  // Only UpdaterError is translated; other exceptions pass through unchanged.
  try {
    return step();
  } catch (const update::UpdaterError& e) {
    throw CommandError(e.what());
  }
}

}  // namespace

UpdateCommandSettings default_update_command_settings(const nlohmann::json& updater_settings) {
  UpdateCommandSettings settings;
  settings.updater_pubkey = std::string(kBuiltInUpdaterPubkey);
  // The built-in service address is always on the list. String endpoints from the configuration
  // are added to it, other values are skipped, and a missing or malformed "endpoints" leaves just
  // the built-in one.
  std::vector<std::string> hosts = {std::string(kBuildServiceUrl)};
  if (updater_settings.is_object() && updater_settings.contains("endpoints") &&
      updater_settings["endpoints"].is_array()) {
    for (const auto& endpoint : updater_settings["endpoints"])
      if (endpoint.is_string()) hosts.push_back(endpoint.get<std::string>());
  }
  settings.update_hosts = update::UpdateHosts(hosts);
  std::error_code ec;
  settings.temp_dir = std::filesystem::temp_directory_path(ec);
  if (ec) settings.temp_dir = "/tmp";
  return settings;
}

std::string fetch_update_manifest_text(const std::string& url, const UpdateCommandSettings& settings) {
  // check_redirect covers the redirect targets; the first address is checked here, before the
  // request is made.
  as_command_error([&] { settings.update_hosts.require(url); });
  update::HttpGetOptions options = on_update_hosts(settings);
  // Asks caches along the way for a fresh manifest rather than a stored one.
  options.headers = {{"cache-control", "no-cache"}, {"pragma", "no-cache"}};
  return update::utf8_lossy(as_command_error([&] { return update::fetch_body(url, options); }));
}

std::filesystem::path download_verify_and_start_installer(const std::string& url, const std::string& filename,
                                                          const std::string& signature,
                                                          const UpdateCommandSettings& settings) {
  std::string safe_name = sanitize_installer_filename(filename);
  // "." and ".." survive the filter but would name the directory or its parent.
  if (safe_name.empty() || safe_name == "." || safe_name == "..") throw CommandError("invalid filename");

  // A signature of nothing but white space becomes empty and is refused below, before any download
  // starts.
  std::string_view trimmed_signature = trim_unicode_white_space(signature);
  if (trimmed_signature.empty()) throw CommandError("missing signature; refusing to install unsigned binary");

  // The page supplies only a file name, already filtered, so the installer goes directly into the
  // temporary directory.
  const std::filesystem::path target = settings.temp_dir / safe_name;
  as_command_error([&] { settings.update_hosts.require(url); });

  as_command_error([&] {
    // The order matters: the bytes verified are the very ones held in memory that are then written
    // and started, and an exception from verify_installer leaves the file unwritten.
    const std::string installer = update::fetch_body(url, on_update_hosts(settings));
    update::verify_installer(settings.updater_pubkey, trimmed_signature, installer);
    update::write_and_start_installer(target, installer, {"/S"});
  });
  return target;
}

nlohmann::json fetch_update_manifest(const nlohmann::json& args, const UpdateCommandSettings& settings) {
  framework::CommandArgs read(std::string(kFetchCommand), args);
  return fetch_update_manifest_text(read.string("url"), settings);
}

nlohmann::json download_and_run_installer(const nlohmann::json& args, const UpdateCommandSettings& settings) {
  framework::CommandArgs read(std::string(kInstallCommand), args);
  std::string url = read.string("url");
  std::string filename = read.string("filename");
  std::string signature = read.string("signature");
  // The returned path is not passed on; the page gets null on success and an error otherwise.
  download_verify_and_start_installer(url, filename, signature, settings);
  return nullptr;
}

}  // namespace vornhal::host
