/*
 * Converts between paths and file addresses, extracts schemes, and launches addresses through GIO.
 * The functions keep no state; bad input or a failed launch throws CommandError, except in
 * uri_scheme, which answers with an empty string. Strings and errors allocated by GLib are copied
 * into C++ strings and then freed here.
 */
#include "desktop_launch.h"

#include <algorithm>
#include <cctype>

#include <gio/gio.h>

#include "framework/dispatch/command_args.h"

namespace vornhal::services {

void open_with_default_handler(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    std::string message = "no application could open " + uri;
    if (error) {
      message += ": ";
      message += error->message;
      g_error_free(error);
    }
    throw framework::CommandError(message);
  }
}

std::string file_uri(const std::filesystem::path& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) throw framework::CommandError("not an absolute path: " + path.string());
  std::string out(uri);
  g_free(uri);
  return out;
}

std::filesystem::path path_argument(const std::string& text) {
  if (text.rfind("file:", 0) == 0) {
    gchar* filename = g_filename_from_uri(text.c_str(), nullptr, nullptr);
    if (!filename) throw framework::CommandError("not a local file address: " + text);
    std::filesystem::path path(filename);
    g_free(filename);
    return path;
  }
  std::filesystem::path path(text);
  if (!path.is_absolute()) throw framework::CommandError("path must be absolute: " + text);
  return path;
}

std::string uri_scheme(const std::string& uri) {
  const auto colon = uri.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = uri.substr(0, colon);
  const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                     std::all_of(scheme.begin(), scheme.end(),
                                 [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
  if (!valid) return {};
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

}  // namespace vornhal::services
