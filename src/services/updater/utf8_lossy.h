// Bytes to UTF-8 text, each ill-formed sequence replaced by U+FFFD (one replacement
// per maximal ill-formed subpart, as the Unicode standard recommends).
#pragma once

#include <string>
#include <string_view>

namespace vornhal::update {

std::string utf8_lossy(std::string_view bytes);

bool is_valid_utf8(std::string_view bytes);

}  // namespace vornhal::update
