// The platform services, registered in their fixed order (window and menu first).
#pragma once

#include "framework/app.h"

namespace vornhal::host {

// clipboard-manager, opener (with link interception), fs, dialog, shell, store,
// notification, updater, process. The framework initialises them in this order.
// The framework's window and menu areas are registered just before them.
void register_platform_services(framework::Builder& builder);

}  // namespace vornhal::host
