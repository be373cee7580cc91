#include "file_bytes.h"

#include <glib.h>

#include "framework/command_args.h"

namespace vornhal::services {

std::string bytes_from_json(const std::string& command, const nlohmann::json& data) {
  if (data.is_string()) {
    const std::string& text = data.get_ref<const std::string&>();
    for (char c : text) {
      if (!(g_ascii_isalnum(c) || c == '+' || c == '/' || c == '=')) {
        framework::detail::throw_invalid_arg(command, "data", "not standard base64");
      }
    }
    gsize length = 0;
    guchar* decoded = g_base64_decode(text.c_str(), &length);
    std::string out(reinterpret_cast<const char*>(decoded), length);
    g_free(decoded);
    return out;
  }
  if (!data.is_array()) framework::detail::throw_wrong_type(command, "data", data, "a sequence of bytes");
  std::string out;
  out.reserve(data.size());
  for (const auto& value : data) {
    if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<std::int64_t>() >= 0)) {
      framework::detail::throw_invalid_arg(command, "data", "bytes must be whole numbers 0 to 255");
    }
    const auto byte = value.get<std::uint64_t>();
    if (byte > 255) framework::detail::throw_invalid_arg(command, "data", "bytes must be whole numbers 0 to 255");
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

nlohmann::json bytes_to_json(const std::string& bytes) {
  nlohmann::json out = nlohmann::json::array();
  for (unsigned char c : bytes) out.push_back(c);
  return out;
}

}  // namespace vornhal::services
