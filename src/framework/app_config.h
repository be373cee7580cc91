// The application's configuration as compiled into the executable (config/vornhal.json).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/backend.h"

namespace vornhal::framework {

struct SemanticVersion {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre_release;
  std::string build;
  std::string to_string() const;
};
// Throws std::invalid_argument for anything but "MAJOR.MINOR.PATCH[-pre][+build]".
SemanticVersion parse_semantic_version(const std::string& text);

struct AppIdentity {
  std::string product_name;
  std::string main_binary_name;
  std::string version;
  std::string identifier;
};

struct BuildSettings {
  std::string dev_server_url;  // checked to be scheme://host[:port][/...]
  std::string frontend_dist;
};

struct SecuritySettings {
  std::optional<std::string> csp;
  std::vector<std::string> capabilities;
  bool global_api = true;
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
};

struct AppConfig {
  AppIdentity identity;
  std::vector<WindowConfig> windows;
  nlohmann::json window_records = nlohmann::json::array();  // every configured row, as written
  BuildSettings build;
  std::vector<std::string> bundle_icons;
  SecuritySettings security;
  nlohmann::json services = nlohmann::json::object();  // service name -> settings
  PackageInfo package;

  const WindowConfig* window(const std::string& label) const;
  // Settings of one service, or an empty object.
  nlohmann::json service_settings(const std::string& name) const;
};

// Parses the configuration document; throws std::invalid_argument naming the bad field.
AppConfig parse_app_config(const nlohmann::json& document);

}  // namespace vornhal::framework
