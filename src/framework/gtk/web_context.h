// The WebKit web contexts of the backend and the local asset scheme on them.
#pragma once

#include <functional>
#include <string>

#include <webkit2/webkit2.h>

namespace vornhal::framework::gtk {

// Answers a request of the local scheme (called on the main thread).
using SchemeRequestHandler = std::function<void(WebKitURISchemeRequest*)>;

// A context whose data lives in the per-user folders of app_identifier, or an
// ephemeral one; the local scheme is registered on it as secure and CORS-enabled,
// and cross-site cookies are accepted so credentialed requests from the local
// origin to the remote service keep their session.
WebKitWebContext* create_web_context(const std::string& app_identifier, bool ephemeral, SchemeRequestHandler* handler);

}  // namespace vornhal::framework::gtk
