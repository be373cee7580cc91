/*
 * Builds a WebKit context in a fixed order: data manager first, then the context over it, cookie
 * settings, the local scheme and download watching. Requests of the local scheme come back through
 * on_scheme_request, which forwards them to the handler given at creation.
 */
#include "web_context.h"

#include "downloads.h"
#include "framework/backend.h"

namespace vornhal::framework::gtk {
namespace {

void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  (*static_cast<SchemeRequestHandler*>(data))(request);
}

std::string join(const char* base, const std::string& a, const char* b) {
  gchar* path = g_build_filename(base, a.c_str(), b, nullptr);
  std::string out(path);
  g_free(path);
  return out;
}

}  // namespace

WebKitWebContext* create_web_context(const std::string& app_identifier, bool ephemeral, SchemeRequestHandler* handler) {
  WebKitWebsiteDataManager* data_manager = nullptr;
  std::string cookie_file;
  if (ephemeral) {
    data_manager = webkit_website_data_manager_new_ephemeral();
  } else {
    std::string data_dir = join(g_get_user_data_dir(), app_identifier, "webview");
    std::string cache_dir = join(g_get_user_cache_dir(), app_identifier, "webview");
    cookie_file = data_dir + "/cookies.sqlite";
    // Made up front, open to the owner only, because the cookie database is placed directly in it.
    g_mkdir_with_parents(data_dir.c_str(), 0700);
    data_manager = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(), "base-cache-directory",
                                                   cache_dir.c_str(), nullptr);
  }
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data_manager);
  WebKitCookieManager* cookies = webkit_website_data_manager_get_cookie_manager(data_manager);
  // Still empty for an ephemeral context, which therefore gets no cookie file on disk.
  if (!cookie_file.empty()) {
    webkit_cookie_manager_set_persistent_storage(cookies, cookie_file.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  }
  // Every request from the local origin to the service is cross-site.
  webkit_cookie_manager_set_accept_policy(cookies, WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS);
  // The context holds its own reference by now, so this drops only the one from creation.
  g_object_unref(data_manager);

  std::string scheme(kLocalScheme);
  // The handler is passed as a raw pointer with no destroy callback, so it must stay alive for as
  // long as the context can deliver requests.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_scheme_request, handler, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  watch_downloads(context);
  return context;
}

}  // namespace vornhal::framework::gtk
