// Content type of a served asset: recognised by its leading bytes first (not for
// ".svg"), then by the extension of its path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornhal::framework {

// The type recognised from the leading bytes, or nullopt for unknown or plain text.
std::optional<std::string_view> sniff_content_type(std::string_view data);

// The type by the part of the path after its last "."; "text/html" for anything unknown.
std::string_view content_type_by_extension(std::string_view path);

std::string_view content_type_for(std::string_view path, std::string_view data);

}  // namespace vornhal::framework
