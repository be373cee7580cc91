#include "file_bytes.h"

#include <glib.h>

#include "framework/dispatch/command_args.h"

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
  // A page's Uint8Array reaches the host as JSON.stringify writes it: an object
  // keyed "0" to "n-1". It is read in index order. (An empty object stays an
  // error: an ArrayBuffer is written as {} too, and its bytes would be lost.)
  nlohmann::json ordered;
  const nlohmann::json* list = &data;
  if (data.is_object() && !data.empty()) {
    ordered = nlohmann::json::array();
    for (std::size_t i = 0; i < data.size(); ++i) {
      auto it = data.find(std::to_string(i));
      if (it == data.end()) framework::detail::throw_wrong_type(command, "data", data, "a sequence of bytes");
      ordered.push_back(*it);
    }
    list = &ordered;
  }
  if (!list->is_array()) framework::detail::throw_wrong_type(command, "data", data, "a sequence of bytes");
  std::string out;
  out.reserve(list->size());
  for (const auto& value : *list) {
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
