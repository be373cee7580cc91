/*
 * Implements Backend on GTK and WebKitGTK. Windows are kept by label and built on one of two web
 * contexts, persistent or ephemeral, each created when first needed. Requests for the local origin
 * come back from a context to route_scheme_request, which passes them to the window whose view
 * asked. run() blocks in the GTK loop until the last live window closes or exit() is called, so a
 * window has to exist before it.
 */
#include "gtk_backend.h"

#include <map>
#include <stdexcept>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk_clipboard.h"
#include "gtk_dialogs.h"
#include "gtk_screen.h"
#include "gtk_web_window.h"
#include "main_thread.h"
#include "web_context.h"

namespace vornhal::framework::gtk {
namespace {

class GtkBackend final : public Backend {
 public:
  explicit GtkBackend(GtkBackendOptions options) : options_(std::move(options)) {
    // gtk_init_check reports a missing display, where gtk_init would end the process; the
    // exception lets the caller handle it.
    if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("unable to open a display for the window");
    // context_for hands out this member's address, so it is set before any context exists and the
    // backend must stay in place.
    scheme_handler_ = [this](WebKitURISchemeRequest* request) { route_scheme_request(request); };
  }

  ~GtkBackend() override {
    windows_.clear();
    for (WebKitWebContext* context : {persistent_context_, ephemeral_context_}) {
      // A context is null when no window of its kind was ever requested.
      if (context) g_object_unref(context);
    }
  }

  Window& create_window(const WindowConfig& config, const std::vector<std::string>& init_scripts,
                        WindowCallbacks callbacks) override {
    // A closed window remains in the map, so only a live one blocks its label.
    if (windows_.count(config.label) && windows_.at(config.label)->alive()) {
      throw std::runtime_error("a window labelled \"" + config.label + "\" already exists");
    }
    // Built before the old entry is retired, so a constructor that throws leaves windows_
    // unchanged.
    auto window =
        std::make_unique<GtkWebWindow>(config, init_scripts, std::move(callbacks), context_for(config.incognito),
                                       options_.allow_devtools, [this](GtkWebWindow&) { on_window_destroyed(); });
    GtkWebWindow& created = *window;
    // A label reused after its window closed keeps the old object alive until the
    // backend goes, so references handed out earlier never dangle.
    if (auto old = windows_.find(config.label); old != windows_.end()) retired_.push_back(std::move(old->second));
    windows_[config.label] = std::move(window);
    return created;
  }

  int run() override {
    // With no live window, no closing window would ever end gtk_main, so the loop is skipped. It
    // is also skipped after an earlier exit(), whose code is then returned at once.
    if (!exit_requested_ && open_window_count() > 0) {
      running_ = true;
      gtk_main();
      running_ = false;
    }
    return exit_code_;
  }

  void post(std::function<void()> fn) override { post_to_main_thread(std::move(fn)); }

  void exit(int code) override {
    run_on_main_thread([this, code] {
      exit_code_ = code;
      exit_requested_ = true;
      // on_window_destroyed leaves the map alone, so destroying windows during this iteration does
      // not invalidate it.
      for (auto& [label, window] : windows_) {
        if (window->alive()) gtk_widget_destroy(GTK_WIDGET(window->native_window()));
      }
      // Destroying the last window may already have stopped the loop through on_window_destroyed;
      // running_ stays true until gtk_main returns, so this just stops the same loop again.
      if (running_) gtk_main_quit();
    });
  }

  Clipboard& clipboard() override { return clipboard_; }

  void show_file_dialog(Window* parent, const FileDialogRequest& request,
                        std::function<void(std::vector<std::string>)> done) override {
    show_gtk_file_dialog(native_parent(parent), request, std::move(done));
  }

  void show_message_dialog(Window* parent, const MessageDialogRequest& request,
                           std::function<void(bool)> done) override {
    show_gtk_message_dialog(native_parent(parent), request, std::move(done));
  }

  std::vector<MonitorInfo> monitors() override { return all_monitors(); }
  std::optional<MonitorInfo> primary_monitor() override {
    GdkDisplay* display = gdk_display_get_default();
    return display ? describe_monitor(primary_gdk_monitor(display)) : std::nullopt;
  }
  ScreenPoint cursor_position() override { return pointer_position(); }
  bool prefers_dark_theme() override { return theme_prefers_dark(); }

 private:
  // The toolkit window of one of this backend's open windows, else null.
  GtkWindow* native_parent(Window* window) const {
    // The pointer is only compared, not dereferenced, so a window unknown to this backend simply
    // gives a dialog without a parent.
    for (const auto& [label, own] : windows_) {
      if (own.get() == window && own->alive()) return own->native_window();
    }
    return nullptr;
  }

  WebKitWebContext* context_for(bool ephemeral) {
    // A reference to the member, so that the context created below is stored there and shared by
    // later windows of the same kind.
    WebKitWebContext*& context = ephemeral ? ephemeral_context_ : persistent_context_;
    if (!context) context = create_web_context(options_.app_identifier, ephemeral, &scheme_handler_);
    return context;
  }

  void route_scheme_request(WebKitURISchemeRequest* request) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    // Only the local origin's own host is served.
    if (!g_str_has_prefix(uri, (std::string(kLocalOrigin) + "/").c_str()) && std::string(uri) != kLocalOrigin) {
      // The prefix test includes the slash, so a host whose name merely begins like the local one
      // ends up here as well.
      GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "unknown host of the local origin");
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      return;
    }
    // Windows share a context and thus this handler; the requesting view is what tells them apart.
    for (auto& [label, window] : windows_) {
      if (window->alive() && window->web_view() == view) {
        window->serve_scheme_request(request);
        return;
      }
    }
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no window for this request");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
  }

  int open_window_count() const {
    int count = 0;
    // Closed windows keep their map entry, so the size of the map would count too many.
    for (const auto& [label, window] : windows_) count += window->alive() ? 1 : 0;
    return count;
  }

  // Relies on the closing window no longer reporting itself alive when this is called; otherwise
  // the last one would still be counted and the loop would go on.
  void on_window_destroyed() {
    if (open_window_count() == 0 && running_) gtk_main_quit();
  }

  GtkBackendOptions options_;
  GtkSystemClipboard clipboard_;
  SchemeRequestHandler scheme_handler_;
  WebKitWebContext* persistent_context_ = nullptr;
  WebKitWebContext* ephemeral_context_ = nullptr;
  std::map<std::string, std::unique_ptr<GtkWebWindow>> windows_;
  std::vector<std::unique_ptr<GtkWebWindow>> retired_;
  // True only while run() is inside gtk_main, since gtk_main_quit needs a running loop.
  bool running_ = false;
  bool exit_requested_ = false;
  int exit_code_ = 0;
};

}  // namespace

// An exception from the constructor, such as the one for a missing display, passes through to the
// caller.
std::unique_ptr<Backend> make_gtk_backend(GtkBackendOptions options) {
  return std::make_unique<GtkBackend>(std::move(options));
}

}  // namespace vornhal::framework::gtk
