// What the context generator reads: the configuration, capabilities, web build,
// icon and bridge scripts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vornhal::tools {

std::string read_file(const std::filesystem::path& path);
std::string base64(std::string_view data);

// Replaces every "${NAME}" in the texts of a JSON document; an unknown name is an error.
nlohmann::json substitute(const nlohmann::json& document, const std::map<std::string, std::string>& values);

struct DistFile {
  std::string key;  // "/" + path relative to the dist folder, "/" separators
  std::filesystem::path path;
};

// Every regular file below the folder, in a stable (sorted) order; `folders`
// receives the folders walked (a new file changes its folder's time).
std::vector<DistFile> walk_dist(const std::filesystem::path& dist, std::vector<std::filesystem::path>& folders);

// The bridge scripts of a folder ("01-core.js" ...), in name order.
std::vector<std::filesystem::path> bridge_script_files(const std::filesystem::path& folder);

}  // namespace vornhal::tools
