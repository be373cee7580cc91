// The script the opener places in every page: link clicks that ask for a new
// window (target "_blank", or ctrl/shift held) open in the user's browser or
// mail program instead of the web view.
#pragma once

#include <string>

namespace vornhal::services {

const std::string& link_interception_script();

}  // namespace vornhal::services
