// Bytes as the page sends and receives them: a JSON array of numbers 0..255, or
// (for larger payloads) a standard base64 string.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vornhal::services {

// Throws framework::CommandError naming the command and key on malformed data.
std::string bytes_from_json(const std::string& command, const nlohmann::json& data);
nlohmann::json bytes_to_json(const std::string& bytes);

}  // namespace vornhal::services
