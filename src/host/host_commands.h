// The host's own commands, asked for every command name without "plugin:".
#pragma once

#include <string_view>

#include "framework/app.h"

namespace vornhal::host {

// Takes set_user_zoom, get_platform_key, fetch_update_manifest and
// download_and_run_installer; false for any other name.
bool handle_command(framework::CommandRequest& request);

// set_user_zoom: stores the clamped factor and applies it to the calling window.
void set_user_zoom(framework::CommandRequest& request);

}  // namespace vornhal::host
