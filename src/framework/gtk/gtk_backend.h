// The GTK 3 + WebKitGTK 4.1 backend of the framework.
#pragma once

#include <memory>
#include <string>

#include "framework/backend.h"

namespace vornhal::framework::gtk {

struct GtkBackendOptions {
  // Reverse-domain application identifier; names the per-user folders of the
  // web view's data (cookies, local storage) and cache.
  std::string app_identifier = "com.vornhal.desktop";
  // Developer tools may be opened (only honoured in builds without NDEBUG).
  bool allow_devtools = false;
};

// Initialises GTK; throws std::runtime_error when no display can be opened.
// Create it on the main thread, which then runs run().
std::unique_ptr<Backend> make_gtk_backend(GtkBackendOptions options = {});

}  // namespace vornhal::framework::gtk
