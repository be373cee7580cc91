// A native GTK window holding one WebKit web view.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "framework/backend.h"

namespace vornhal::framework::gtk {

class GtkWebWindow final : public Window {
 public:
  // on_destroyed runs once the native window is gone.
  GtkWebWindow(const WindowConfig& config, const std::vector<std::string>& init_scripts, WindowCallbacks callbacks,
               WebKitWebContext* context, bool allow_devtools, std::function<void(GtkWebWindow&)> on_destroyed);
  ~GtkWebWindow() override;

  const std::string& label() const override { return label_; }
  std::pair<std::uint32_t, std::uint32_t> inner_size_physical() const override;
  double scale_factor() const override;
  void set_zoom(double factor) override;
  void set_swipe_navigation(bool enabled) override;
  void emit(std::string_view event, const nlohmann::json& payload) override;
  void evaluate_script(std::string_view script) override;
  void minimize() override;
  void toggle_maximize() override;
  bool is_maximized() const override { return maximized_.load(); }
  void start_dragging() override;
  void close() override;
  void destroy() override;
  bool has_native_state() const override { return true; }
  NativeWindowState native_state() const override;

  bool alive() const { return alive_->load(); }
  WebKitWebView* web_view() const { return web_view_; }
  GtkWindow* native_window() const { return window_; }
  // Answers a request of the local scheme made by this window's page.
  void serve_scheme_request(WebKitURISchemeRequest* request);

 private:
  void build_native_window(const WindowConfig& config);
  void build_web_view(const WindowConfig& config, const std::vector<std::string>& init_scripts,
                      WebKitWebContext* context, bool allow_devtools);
  void load_start_page(const std::string& url);
  // Places the frame key script with a new key and the bridge scripts, for pages of
  // the local origin only, to run in every document committed from now on.
  void install_page_scripts();
  void deliver(const WindowEvent& event);
  void on_ipc_message(const std::string& text);
  // Answers call id of the page of generation page; dropped once another page loaded.
  void reply(std::int64_t id, IpcReply reply, std::uint64_t page);
  void on_load_committed();
  void track_size();
  bool on_button_press(GdkEventButton* event);
  void on_pointer_motion(GdkEventMotion* event);
  void on_zoom_changed();
  void on_native_destroyed();

  static gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static void on_size_allocate(GtkWidget*, GdkRectangle*, gpointer self);
  static void on_scale_changed(GObject*, GParamSpec*, gpointer self);
  static gboolean on_focus_in(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean on_focus_out(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState*, gpointer self);
  static gboolean on_button_press_cb(GtkWidget*, GdkEventButton*, gpointer self);
  static gboolean on_motion_cb(GtkWidget*, GdkEventMotion*, gpointer self);
  static void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer self);
  static void on_zoom_notify(GObject*, GParamSpec*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* failing_uri, GError* error, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer self);
  bool decide_main_frame_response(WebKitResponsePolicyDecision* decision);

  std::string label_;
  WindowCallbacks callbacks_;
  std::function<void(GtkWebWindow&)> on_destroyed_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* web_view_ = nullptr;
  WebKitUserContentManager* content_manager_ = nullptr;
  bool resizable_ = true;
  double zoom_ = 1.0;
  std::vector<std::string> init_scripts_;
  // Prefixed by the top frame's bridge to every message it posts; a message
  // without it comes from a subframe, an outside page or a page before the
  // committed one, and is dropped. Every page gets a key of its own: the key in
  // the scripts is replaced before each main-frame document is taken, and the key
  // of the committed page is the one heard (empty: none is).
  std::string frame_key_;
  std::string installed_key_;
  bool key_installed_since_commit_ = false;
  // Origin of the committed page: the sender of every call heard, whatever
  // address the web view is loading meanwhile.
  std::string committed_origin_ = "null";
  // Counts the pages committed to the web view; read on the main thread only.
  std::uint64_t page_generation_ = 0;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  // Kept up to date on the main thread so that any thread may read them.
  std::atomic<std::uint32_t> physical_width_{0};
  std::atomic<std::uint32_t> physical_height_{0};
  std::atomic<int> scale_{1};
  std::atomic<bool> maximized_{false};
  int last_logical_width_ = -1;
  int last_logical_height_ = -1;
  int last_scale_ = -1;
  std::optional<GdkWindowEdge> hover_edge_;
};

}  // namespace vornhal::framework::gtk
