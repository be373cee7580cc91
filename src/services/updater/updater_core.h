// The built-in updater's work, without the framework around it: check the update
// manifest of the configured endpoints, download the installer with progress
// events, then verify, write and start it through the update pipeline.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "update_pipeline.h"

namespace vornhal::update {

// The updater's entry of the service settings.
struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string pubkey;        // standard base64 of the minisign public-key file
  std::string install_mode;  // windows.installMode: "quiet" runs the installer with "/S"

  // Reads {endpoints, pubkey, windows: {installMode}}; throws UpdaterError naming a bad field.
  static UpdaterSettings from_json(const nlohmann::json& settings);
};

struct UpdaterEnvironment {
  std::string current_version;
  std::string target = std::string(kPlatformKey);  // key of the manifest's platforms
  std::filesystem::path temp_dir;
};

// One progress event as the page receives it:
//   {"event": "Started", "data": {"contentLength": n|null}}
//   {"event": "Progress", "data": {"chunkLength": n}}
//   {"event": "Finished"}
using UpdateEventSink = std::function<void(const nlohmann::json& event)>;

class UpdaterCore {
 public:
  UpdaterCore(UpdaterSettings settings, UpdaterEnvironment environment);

  // The newer release as {rid, currentVersion, version, date, body, rawJson}, or null
  // when the manifest's version is not newer than the current one.
  nlohmann::json check();

  // Downloads the installer of update rid, reporting progress, and verifies it; the
  // verified bytes are kept in memory for install. Nothing is written to disk.
  void download(std::uint32_t rid, const UpdateEventSink& on_event);

  // Writes the downloaded, verified installer to the temporary directory and starts it.
  // Returns the path it was written to.
  std::filesystem::path install(std::uint32_t rid);

  std::filesystem::path download_and_install(std::uint32_t rid, const UpdateEventSink& on_event);

 private:
  struct PendingUpdate {
    std::string version;
    std::string url;
    std::string signature;
    std::optional<std::string> verified_installer;
  };

  nlohmann::json fetch_manifest();
  PendingUpdate pending(std::uint32_t rid);
  std::vector<std::string> installer_arguments() const;

  UpdaterSettings settings_;
  UpdaterEnvironment environment_;
  std::mutex mutex_;
  std::uint32_t next_rid_ = 1;
  std::map<std::uint32_t, PendingUpdate> updates_;
};

// The installer's file name: the last path segment of its address without query or
// fragment, filtered like the installer command's names, or "vornhal-<version>-installer".
std::string installer_file_name(const std::string& url, const std::string& version);

}  // namespace vornhal::update
