// The host's two update commands: fetching the update manifest as text, and
// downloading, verifying and starting an installer.
//
// Both block the calling thread (the command handler runs them as tasks) and answer
// failures by throwing framework::CommandError with the text the page receives.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "installer_file.h"
#include "update_hosts.h"

namespace vornhal::host {

struct UpdateCommandSettings {
  // Standard base64 of the minisign public-key file that installers must be signed with.
  std::string updater_pubkey;
  // Directory the installer is written to.
  std::filesystem::path temp_dir;
  // The only places the commands fetch from; other addresses are refused before any request.
  update::UpdateHosts update_hosts;
};

// The built-in updater key, the user's temporary directory, and as update hosts
// the endpoints of updater_settings ({endpoints: [...]}, the updater's entry of
// the configuration) and the build's service address.
UpdateCommandSettings default_update_command_settings(const nlohmann::json& updater_settings = {});

// Keeps ASCII letters, digits, "-", "." and "_", in order; drops everything else.
using update::sanitize_installer_filename;

// `fetch_update_manifest` {url}: the body of a 2xx answer as text.
nlohmann::json fetch_update_manifest(const nlohmann::json& args, const UpdateCommandSettings& settings);

// `download_and_run_installer` {url, filename, signature}: null once the verified
// installer has been written and started with "/S".
nlohmann::json download_and_run_installer(const nlohmann::json& args, const UpdateCommandSettings& settings);

// The same steps with the arguments already read.
std::string fetch_update_manifest_text(const std::string& url, const UpdateCommandSettings& settings);
// Returns the path of the started installer.
std::filesystem::path download_verify_and_start_installer(const std::string& url, const std::string& filename,
                                                          const std::string& signature,
                                                          const UpdateCommandSettings& settings);

}  // namespace vornhal::host
