// The steps every update takes, shared by the updater service and the host's
// update commands: fetch, verify the installer's minisign signature, write it to
// disk and start it. Failures throw UpdaterError with the text the page receives.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "http_get.h"

namespace vornhal::update {

// The key of the update manifest's platforms this host answers to. The suite
// ships one desktop build, so every host reads the Windows entry of the manifest.
inline constexpr std::string_view kPlatformKey = "windows-x86_64";

class UpdaterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The body of a 2xx answer to a GET of url.
std::string fetch_body(const std::string& url, const HttpGetOptions& options = {});

// Verifies installer against pubkey (standard base64 of the minisign public-key
// file) and signature (standard base64 of the signature file).
void verify_installer(const std::string& pubkey, std::string_view signature, const std::string& installer);

// Writes the verified installer to target and starts it, detached, with arguments.
void write_and_start_installer(const std::filesystem::path& target, const std::string& installer,
                               const std::vector<std::string>& arguments);

}  // namespace vornhal::update
