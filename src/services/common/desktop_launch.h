// Handing addresses and files to the desktop's default handlers.
#pragma once

#include <filesystem>
#include <string>

namespace vornhal::services {

// Opens an address with the handler the desktop has registered for its scheme
// (browser, mail program, dialler). Throws framework::CommandError on failure.
void open_with_default_handler(const std::string& uri);

// file:// address of an absolute path.
std::string file_uri(const std::filesystem::path& path);

// An absolute path, or a file:// address turned into one. Throws CommandError otherwise.
std::filesystem::path path_argument(const std::string& text);

// Scheme of an address in lower case, without ":"; empty when it has none.
std::string uri_scheme(const std::string& uri);

}  // namespace vornhal::services
