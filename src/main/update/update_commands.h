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

namespace vornhal::host {

struct UpdateCommandSettings {
  // Standard base64 of the minisign public-key file that installers must be signed with.
  std::string updater_pubkey;
  // Directory the installer is written to.
  std::filesystem::path temp_dir;
};

// The built-in updater key and the user's temporary directory.
UpdateCommandSettings default_update_command_settings();

// Keeps ASCII letters, digits, "-", "." and "_", in order; drops everything else.
using update::sanitize_installer_filename;

// `fetch_update_manifest` {url}: the body of a 2xx answer as text.
nlohmann::json fetch_update_manifest(const nlohmann::json& args);

// `download_and_run_installer` {url, filename, signature}: null once the verified
// installer has been written and started with "/S".
nlohmann::json download_and_run_installer(const nlohmann::json& args);
nlohmann::json download_and_run_installer(const nlohmann::json& args, const UpdateCommandSettings& settings);

// The same steps with the arguments already read.
std::string fetch_update_manifest_text(const std::string& url);
// Returns the path of the started installer.
std::filesystem::path download_verify_and_start_installer(const std::string& url, const std::string& filename,
                                                          const std::string& signature,
                                                          const UpdateCommandSettings& settings);

}  // namespace vornhal::host
