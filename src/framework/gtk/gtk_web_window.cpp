#include "gtk_web_window.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "bridge_message.h"
#include "bridge_script_text.h"
#include "downloads.h"
#include "gpu_presence.h"
#include "gtk_screen.h"
#include "main_thread.h"
#include "window_edges.h"

namespace vornhal::framework::gtk {
namespace {

constexpr const char* kIpcChannel = "vornhal_ipc";

GdkPixbuf* pixbuf_from_rgba(const RgbaImage& image) {
  if (image.width == 0 || image.height == 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return nullptr;
  }
  GBytes* bytes = g_bytes_new(image.pixels.data(), image.pixels.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(image.width),
                                                static_cast<int>(image.height), static_cast<int>(image.width * 4));
  g_bytes_unref(bytes);
  return pixbuf;
}

// "index.html" and other relative addresses name assets of the local origin; the
// host page itself is loaded at the origin's root so the page's router sees "/".
std::string start_address(const std::string& url) {
  if (url.find("://") != std::string::npos) return url;
  std::string path = url;
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  if (path == "index.html") path.clear();
  return std::string(kLocalOrigin) + "/" + path;
}

std::string random_frame_key() {
  std::random_device random;
  std::string key = "vk";
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) key.push_back(kHex[random() % 16]);
  return key + ":";
}

// Placed first in the top frame: every message this frame's scripts post carries
// the key. Subframes get neither this script nor the bridge, and a cross-origin
// frame cannot reach the top frame's channel object.
std::string frame_key_script(const std::string& key) {
  return "(function () {\n"
         "  const handlers = window.webkit && window.webkit.messageHandlers;\n"
         "  const channel = handlers && handlers." +
         std::string(kIpcChannel) +
         ";\n"
         "  if (!channel || window.top !== window) return;\n"
         "  const post = channel.postMessage.bind(channel);\n"
         "  Object.defineProperty(channel, 'postMessage', {\n"
         "    value: function (text) { return post('" +
         key +
         "' + String(text)); },\n"
         "  });\n"
         // Held by the window: a collected wrapper would come back without the key.
         "  Object.defineProperty(window, '__VORNHAL_IPC_CHANNEL__', { value: channel });\n"
         "})();\n";
}

}  // namespace

GtkWebWindow::GtkWebWindow(const WindowConfig& config, const std::vector<std::string>& init_scripts,
                           WindowCallbacks callbacks, WebKitWebContext* context, bool allow_devtools,
                           std::function<void(GtkWebWindow&)> on_destroyed)
    : label_(config.label), callbacks_(std::move(callbacks)), on_destroyed_(std::move(on_destroyed)) {
  build_native_window(config);
  build_web_view(config, init_scripts, context, allow_devtools);
  track_size();
  load_start_page(config.url);
  if (config.visible) {
    gtk_widget_show_all(GTK_WIDGET(window_));
    if (config.focus) gtk_window_present(window_);
  } else {
    gtk_widget_show(GTK_WIDGET(web_view_));
  }
}

GtkWebWindow::~GtkWebWindow() {
  if (alive()) {
    alive_->store(false);
    on_destroyed_ = nullptr;
    g_signal_handlers_disconnect_by_data(content_manager_, this);
    g_signal_handlers_disconnect_by_data(web_view_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
}

void GtkWebWindow::build_native_window(const WindowConfig& config) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, config.title.c_str());
  gtk_window_set_default_size(window_, static_cast<int>(std::lround(config.width)),
                              static_cast<int>(std::lround(config.height)));
  if (config.center) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  gtk_window_set_decorated(window_, config.decorations);
  resizable_ = config.resizable;
  gtk_window_set_resizable(window_, config.resizable);
  gtk_window_set_deletable(window_, config.closable);
  gtk_window_set_keep_above(window_, config.always_on_top);
  gtk_window_set_skip_taskbar_hint(window_, config.skip_taskbar);
  gtk_window_set_accept_focus(window_, TRUE);
  gtk_window_set_focus_on_map(window_, config.focus);
  if (config.maximized) gtk_window_maximize(window_);
  if (config.fullscreen) gtk_window_fullscreen(window_);
  if (config.icon) {
    if (GdkPixbuf* icon = pixbuf_from_rgba(*config.icon)) {
      gtk_window_set_icon(window_, icon);
      g_object_unref(icon);
    }
  }
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete_event), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(window_, "size-allocate", G_CALLBACK(on_size_allocate), this);
  g_signal_connect(window_, "notify::scale-factor", G_CALLBACK(on_scale_changed), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(on_focus_in), this);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(on_focus_out), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
}

void GtkWebWindow::build_web_view(const WindowConfig& config, const std::vector<std::string>& init_scripts,
                                  WebKitWebContext* context, bool allow_devtools) {
  content_manager_ = webkit_user_content_manager_new();
  init_scripts_ = init_scripts;
  install_page_scripts();
  g_signal_connect(content_manager_, (std::string("script-message-received::") + kIpcChannel).c_str(),
                   G_CALLBACK(on_script_message), this);
  webkit_user_content_manager_register_script_message_handler(content_manager_, kIpcChannel);

  WebKitSettings* settings = webkit_settings_new();
#ifdef NDEBUG
  (void)allow_devtools;
  webkit_settings_set_enable_developer_extras(settings, FALSE);
#else
  webkit_settings_set_enable_developer_extras(settings, allow_devtools && config.devtools);
#endif
  webkit_settings_set_enable_javascript(settings, !config.javascript_disabled);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  // A page taken back from the back-forward cache would keep the key of its first
  // commit: every page going back or forward is loaded anew and gets a key of its own.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  // Compositing through a software OpenGL driver only adds memory and work: without a
  // GPU, let WebKit paint in software as it would for a page that never asked for layers.
  if (!has_gpu_render_node()) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }

  web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                           "user-content-manager", content_manager_, nullptr));
  g_object_unref(settings);
  g_object_unref(content_manager_);  // the web view holds it

  gtk_widget_add_events(GTK_WIDGET(web_view_), GDK_BUTTON_PRESS_MASK | GDK_POINTER_MOTION_MASK);
  g_signal_connect(web_view_, "button-press-event", G_CALLBACK(on_button_press_cb), this);
  g_signal_connect(web_view_, "motion-notify-event", G_CALLBACK(on_motion_cb), this);
  g_signal_connect(web_view_, "notify::zoom-level", G_CALLBACK(on_zoom_notify), this);
  g_signal_connect(web_view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(web_view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(web_view_, "load-failed", G_CALLBACK(on_load_failed), this);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));
}

void GtkWebWindow::install_page_scripts() {
  installed_key_ = random_frame_key();
  key_installed_since_commit_ = true;
  const std::string local_pages = std::string(kLocalOrigin) + "/*";
  const gchar* const allow_list[] = {local_pages.c_str(), nullptr};
  webkit_user_content_manager_remove_all_scripts(content_manager_);
  std::vector<std::string> scripts = {frame_key_script(installed_key_)};
  scripts.insert(scripts.end(), init_scripts_.begin(), init_scripts_.end());
  // The bridge exists in the top frame of the application's own pages only: no frame
  // inside the page and no outside page reaches the host.
  for (const std::string& source : scripts) {
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(content_manager_, script);
    webkit_user_script_unref(script);
  }
}

void GtkWebWindow::load_start_page(const std::string& url) {
  webkit_web_view_load_uri(web_view_, start_address(url).c_str());
}

void GtkWebWindow::deliver(const WindowEvent& event) {
  if (callbacks_.on_event) callbacks_.on_event(*this, event);
}

// ---- sizes and scale ------------------------------------------------------

void GtkWebWindow::track_size() {
  int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
  int width = 0, height = 0;
  if (gtk_widget_get_realized(GTK_WIDGET(window_))) {
    width = gtk_widget_get_allocated_width(GTK_WIDGET(window_));
    height = gtk_widget_get_allocated_height(GTK_WIDGET(window_));
  } else {
    gtk_window_get_default_size(window_, &width, &height);
  }
  scale_ = scale;
  physical_width_ = static_cast<std::uint32_t>(std::max(0, width * scale));
  physical_height_ = static_cast<std::uint32_t>(std::max(0, height * scale));
  last_logical_width_ = width;
  last_logical_height_ = height;
  last_scale_ = scale;
}

std::pair<std::uint32_t, std::uint32_t> GtkWebWindow::inner_size_physical() const {
  if (!alive()) throw std::runtime_error("the window \"" + label_ + "\" has been closed");
  return {physical_width_.load(), physical_height_.load()};
}

double GtkWebWindow::scale_factor() const {
  if (!alive()) throw std::runtime_error("the window \"" + label_ + "\" has been closed");
  return static_cast<double>(scale_.load());
}

void GtkWebWindow::on_size_allocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self) {
  auto* window = static_cast<GtkWebWindow*>(self);
  int scale = gtk_widget_get_scale_factor(widget);
  if (allocation->width == window->last_logical_width_ && allocation->height == window->last_logical_height_ &&
      scale == window->last_scale_) {
    return;
  }
  window->last_logical_width_ = allocation->width;
  window->last_logical_height_ = allocation->height;
  window->last_scale_ = scale;
  window->scale_ = scale;
  window->physical_width_ = static_cast<std::uint32_t>(allocation->width * scale);
  window->physical_height_ = static_cast<std::uint32_t>(allocation->height * scale);
  WindowEvent event{WindowEventKind::Resized};
  event.physical_width = window->physical_width_;
  event.physical_height = window->physical_height_;
  window->deliver(event);
}

void GtkWebWindow::on_scale_changed(GObject*, GParamSpec*, gpointer self) {
  auto* window = static_cast<GtkWebWindow*>(self);
  int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window->window_));
  if (scale == window->scale_.load()) return;
  window->scale_ = scale;
  if (window->last_logical_width_ >= 0) {
    window->physical_width_ = static_cast<std::uint32_t>(window->last_logical_width_ * scale);
    window->physical_height_ = static_cast<std::uint32_t>(window->last_logical_height_ * scale);
  }
  WindowEvent event{WindowEventKind::ScaleFactorChanged};
  event.scale_factor = scale;
  event.physical_width = window->physical_width_;
  event.physical_height = window->physical_height_;
  window->deliver(event);
}

// ---- focus, state, close --------------------------------------------------

gboolean GtkWebWindow::on_focus_in(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<GtkWebWindow*>(self)->deliver(WindowEvent{WindowEventKind::Focused});
  return FALSE;
}

gboolean GtkWebWindow::on_focus_out(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<GtkWebWindow*>(self)->deliver(WindowEvent{WindowEventKind::Blurred});
  return FALSE;
}

gboolean GtkWebWindow::on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  static_cast<GtkWebWindow*>(self)->maximized_ = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  return FALSE;
}

gboolean GtkWebWindow::on_delete_event(GtkWidget*, GdkEvent*, gpointer self) {
  auto* window = static_cast<GtkWebWindow*>(self);
  window->deliver(WindowEvent{WindowEventKind::CloseRequested});
  if (window->callbacks_.keep_open_on_close_request && window->callbacks_.keep_open_on_close_request(*window)) {
    return TRUE;  // the page decides and destroys the window itself
  }
  return FALSE;  // GTK destroys the window
}

void GtkWebWindow::on_destroy(GtkWidget*, gpointer self) { static_cast<GtkWebWindow*>(self)->on_native_destroyed(); }

void GtkWebWindow::on_native_destroyed() {
  if (!alive()) return;
  alive_->store(false);
  deliver(WindowEvent{WindowEventKind::Destroyed});
  if (on_destroyed_) {
    auto done = std::move(on_destroyed_);
    done(*this);
  }
}

NativeWindowState GtkWebWindow::native_state() const {
  if (!alive()) throw std::runtime_error("window not found: " + label_);
  return native_window_state(window_);
}

void GtkWebWindow::close() {
  auto alive = alive_;
  run_on_main_thread([this, alive] {
    if (alive->load()) gtk_window_close(window_);
  });
}

void GtkWebWindow::destroy() {
  auto alive = alive_;
  run_on_main_thread([this, alive] {
    if (alive->load()) gtk_widget_destroy(GTK_WIDGET(window_));
  });
}

void GtkWebWindow::minimize() {
  auto alive = alive_;
  run_on_main_thread([this, alive] {
    if (alive->load()) gtk_window_iconify(window_);
  });
}

void GtkWebWindow::toggle_maximize() {
  auto alive = alive_;
  run_on_main_thread([this, alive] {
    if (!alive->load()) return;
    if (gtk_window_is_maximized(window_)) {
      gtk_window_unmaximize(window_);
    } else {
      gtk_window_maximize(window_);
    }
  });
}

// ---- pointer: dragging and resizing a frameless window --------------------

void GtkWebWindow::start_dragging() {
  auto alive = alive_;
  run_on_main_thread([this, alive] {
    if (!alive->load()) return;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
  });
}

bool GtkWebWindow::on_button_press(GdkEventButton* event) {
  if (event->button != GDK_BUTTON_PRIMARY || event->type != GDK_BUTTON_PRESS || !resizable_ ||
      gtk_window_get_decorated(window_) || gtk_window_is_maximized(window_)) {
    return false;
  }
  auto edge = resize_edge_at(event->x, event->y, gtk_widget_get_allocated_width(GTK_WIDGET(web_view_)),
                             gtk_widget_get_allocated_height(GTK_WIDGET(web_view_)));
  if (!edge) return false;
  gtk_window_begin_resize_drag(window_, *edge, event->button, static_cast<int>(event->x_root),
                               static_cast<int>(event->y_root), event->time);
  return true;
}

void GtkWebWindow::on_pointer_motion(GdkEventMotion* event) {
  if (!resizable_ || gtk_window_get_decorated(window_) || gtk_window_is_maximized(window_)) return;
  auto edge = resize_edge_at(event->x, event->y, gtk_widget_get_allocated_width(GTK_WIDGET(web_view_)),
                             gtk_widget_get_allocated_height(GTK_WIDGET(web_view_)));
  if (edge == hover_edge_) return;
  hover_edge_ = edge;
  // Near a border show the resize cursor on the toplevel; elsewhere the page's own.
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
  if (!gdk_window) return;
  if (edge) {
    GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(gdk_window), cursor_name_for_edge(*edge));
    gdk_window_set_cursor(gdk_window, cursor);
    if (cursor) g_object_unref(cursor);
  } else {
    gdk_window_set_cursor(gdk_window, nullptr);
  }
}

gboolean GtkWebWindow::on_button_press_cb(GtkWidget*, GdkEventButton* event, gpointer self) {
  return static_cast<GtkWebWindow*>(self)->on_button_press(event) ? TRUE : FALSE;
}

gboolean GtkWebWindow::on_motion_cb(GtkWidget*, GdkEventMotion* event, gpointer self) {
  static_cast<GtkWebWindow*>(self)->on_pointer_motion(event);
  return FALSE;
}

// ---- zoom and swipe -------------------------------------------------------

void GtkWebWindow::set_zoom(double factor) {
  if (!alive()) throw std::runtime_error("the window \"" + label_ + "\" has been closed");
  if (!std::isfinite(factor) || factor <= 0) throw std::invalid_argument("zoom factor must be a positive number");
  auto alive = alive_;
  run_on_main_thread([this, alive, factor] {
    if (!alive->load()) return;
    zoom_ = factor;
    webkit_web_view_set_zoom_level(web_view_, factor);
  });
}

// The web view's own zoom (keyboard shortcuts, ctrl+scroll, the context menu)
// is off: the zoom belongs to the host, so any change it did not make is undone.
void GtkWebWindow::on_zoom_changed() {
  double level = webkit_web_view_get_zoom_level(web_view_);
  if (std::abs(level - zoom_) > 1e-9) webkit_web_view_set_zoom_level(web_view_, zoom_);
}

void GtkWebWindow::on_zoom_notify(GObject*, GParamSpec*, gpointer self) {
  static_cast<GtkWebWindow*>(self)->on_zoom_changed();
}

void GtkWebWindow::set_swipe_navigation(bool enabled) {
  auto alive = alive_;
  run_on_main_thread([this, alive, enabled] {
    if (!alive->load()) return;
    webkit_settings_set_enable_back_forward_navigation_gestures(webkit_web_view_get_settings(web_view_), enabled);
  });
}

// ---- navigation -----------------------------------------------------------

// A file dropped where the page does not take it would replace the application
// with the file; such top-level loads of local files are refused. A response the
// web view cannot show is saved as a download instead (downloads.h).
gboolean GtkWebWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                        gpointer self) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    if (download_unshowable_response(decision)) return TRUE;
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
    return static_cast<GtkWebWindow*>(self)->decide_main_frame_response(response) ? TRUE : FALSE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri && g_str_has_prefix(uri, "file:")) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

// The document of a main-frame response is about to be taken. Outside pages never
// replace the application: an outside one (reached by a plain link, a script, a
// form or a redirect) is refused and its address goes to the system's browser
// instead; an own one gets the scripts with a new key before it starts.
bool GtkWebWindow::decide_main_frame_response(WebKitResponsePolicyDecision* decision) {
  const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision));
  if (origin_of_uri(uri ? uri : "") != kLocalOrigin) {
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    if (uri && callbacks_.on_outside_navigation) callbacks_.on_outside_navigation(uri);
    return true;
  }
  install_page_scripts();
  return false;
}

// A main-frame load of an outside address that failed before any answer (no server,
// no route) shows no error page in place of the application: the address goes to
// the system's browser, which reports the failure itself.
gboolean GtkWebWindow::on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* failing_uri, GError* error,
                                      gpointer self) {
  const std::string address = failing_uri ? failing_uri : "";
  if (origin_of_uri(address) == kLocalOrigin) return FALSE;
  auto* window = static_cast<GtkWebWindow*>(self);
  // A load the window refused has been handed on already.
  const bool refused =
      g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE) ||
      g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  if (!refused && !address.empty() && window->callbacks_.on_outside_navigation) {
    window->callbacks_.on_outside_navigation(address);
  }
  return TRUE;
}

// ---- scripts, bridge and assets -------------------------------------------

void GtkWebWindow::evaluate_script(std::string_view script) {
  auto alive = alive_;
  run_on_main_thread([this, alive, code = std::string(script)] {
    if (!alive->load()) return;
    webkit_web_view_evaluate_javascript(web_view_, code.c_str(), static_cast<gssize>(code.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  });
}

void GtkWebWindow::emit(std::string_view event, const nlohmann::json& payload) {
  evaluate_script(event_script(event, payload));
}

void GtkWebWindow::reply(std::int64_t id, IpcReply reply, std::uint64_t page) {
  auto alive = alive_;
  run_on_main_thread([this, alive, page, code = reply_script(id, reply.ok, reply.payload)] {
    if (!alive->load() || page != page_generation_) return;  // that page is gone
    webkit_web_view_evaluate_javascript(web_view_, code.c_str(), static_cast<gssize>(code.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  });
}

void GtkWebWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<GtkWebWindow*>(self)->on_load_committed();
}

void GtkWebWindow::on_load_committed() {
  ++page_generation_;
  const char* uri = webkit_web_view_get_uri(web_view_);
  committed_origin_ = origin_of_uri(uri ? uri : "");
  // The page took the key installed for it; the key of the page before is never
  // heard again. A page committed without a fresh key is not heard at all.
  frame_key_ = key_installed_since_commit_ && committed_origin_ == kLocalOrigin ? installed_key_ : std::string();
  key_installed_since_commit_ = false;
  deliver(WindowEvent{WindowEventKind::PageLoaded});
}

void GtkWebWindow::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_string(value)) return;
  gchar* text = jsc_value_to_string(value);
  std::string message(text ? text : "");
  g_free(text);
  static_cast<GtkWebWindow*>(self)->on_ipc_message(message);
}

void GtkWebWindow::on_ipc_message(const std::string& keyed_text) {
  // Not the committed page's top-frame bridge: nobody to answer.
  if (frame_key_.empty() || !keyed_text.starts_with(frame_key_)) return;
  auto message = parse_bridge_message(std::string_view(keyed_text).substr(frame_key_.size()));
  if (!message) return;  // nothing to answer without an id
  IpcRequest request{label_, committed_origin_, std::move(message->command), std::move(message->args)};
  const std::int64_t id = message->id;
  if (!callbacks_.on_ipc) {
    reply(id, IpcReply{false, "Command " + request.command + " not found"}, page_generation_);
    return;
  }
  // The reply may come from any thread (asynchronous commands); evaluate_script
  // carries it to the main thread and drops it once the window is gone.
  // The reply goes to this page only: a reload in between drops it.
  auto alive = alive_;
  ReplyFn reply_fn = [this, alive, id, page = page_generation_](IpcReply answer) {
    if (alive->load()) reply(id, std::move(answer), page);
  };
  try {
    callbacks_.on_ipc(std::move(request), std::move(reply_fn));
  } catch (const std::exception& error) {
    reply(id, IpcReply{false, std::string(error.what())}, page_generation_);
  }
}

void GtkWebWindow::serve_scheme_request(WebKitURISchemeRequest* request) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  AssetResponse asset;
  if (callbacks_.serve_asset) {
    try {
      asset = callbacks_.serve_asset(path && *path ? path : "/");
    } catch (const std::exception& error) {
      asset = AssetResponse{500, "text/plain", error.what(), {}};
    }
  } else {
    asset = AssetResponse{404, "text/plain", "not found", {}};
  }
  GBytes* bytes = g_bytes_new(asset.body.data(), asset.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(asset.body.size()));
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(asset.status), nullptr);
  if (!asset.content_type.empty()) webkit_uri_scheme_response_set_content_type(response, asset.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : asset.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  if (!asset.content_type.empty()) soup_message_headers_replace(headers, "Content-Type", asset.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

}  // namespace vornhal::framework::gtk
