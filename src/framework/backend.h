// The seam between the framework core (no toolkit code) and a web-view backend.
//
// The core owns configuration, dispatch, permissions, assets, state, events and
// tasks. A backend owns the toolkit: it creates native windows with a web view,
// serves the local asset origin, injects the bridge scripts, carries bridge
// messages to the core and runs the event loop.
//
// Bridge transport (shared by the bridge scripts and every backend):
//   page -> host: the page posts one JSON text per call to the native message
//                 channel named "vornhal_ipc":
//                   {"id": <number>, "cmd": "<command name>", "args": {...}}
//                 Only the top-level document is heard: the backend places the
//                 bridge in the top frame only and drops messages of subframes.
//                 A reply goes to the page that asked: once the window has loaded
//                 another page, replies to calls of the page before are dropped.
//                 The bridge is placed in pages of the local origin only, and a
//                 call's origin is that of the page committed when it arrived.
//   host -> page: the backend evaluates in the page
//                   window.__VORNHAL_INTERNALS__.onReply(id, ok, payload)
//                 where payload is the JSON result (ok = true) or the error text
//                 as a JSON string (ok = false), and
//                   window.__VORNHAL_INTERNALS__.onEvent(name, payload)
//                 for events sent to the page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace vornhal::framework {

// Origin of the local asset origin in its http form (configuration: no https scheme).
inline constexpr std::string_view kLocalScheme = "vornhal";
inline constexpr std::string_view kLocalOrigin = "vornhal://localhost";

struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, RGBA
};

// Window settings the backend honours (the subset of the configuration a web
// view and a toolkit window can express).
struct WindowConfig {
  std::string label = "main";
  std::string url = "index.html";
  std::string title;
  double width = 800;
  double height = 600;
  bool center = true;
  bool decorations = false;
  bool shadow = true;
  bool drag_drop_enabled = false;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool visible = true;
  bool focus = true;
  bool fullscreen = false;
  bool maximized = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool zoom_hotkeys_enabled = false;
  bool devtools = false;
  bool javascript_disabled = false;
  bool incognito = false;
  bool general_autofill_enabled = true;
  std::optional<RgbaImage> icon;
};

struct AssetResponse {
  int status = 200;
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// One call from a page, as the backend received it.
struct IpcRequest {
  std::string window_label;
  std::string origin;  // scheme://host[:port] of the calling page
  std::string command;
  nlohmann::json args;
};

struct IpcReply {
  bool ok = true;
  nlohmann::json payload;  // the result, or the error text as a JSON string
};

using ReplyFn = std::function<void(IpcReply)>;

// Window events the core and the host react to.
// PageLoaded: a new page was committed to the window (the first load and every
// reload or navigation); what the page before it registered is gone with it.
enum class WindowEventKind { Resized, ScaleFactorChanged, Focused, Blurred, CloseRequested, Destroyed, PageLoaded };

struct WindowEvent {
  WindowEventKind kind;
  std::uint32_t physical_width = 0;   // Resized
  std::uint32_t physical_height = 0;  // Resized
  double scale_factor = 1.0;          // ScaleFactorChanged
};

// Screen geometry in physical pixels.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};
struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct MonitorInfo {
  std::optional<std::string> name;
  ScreenPoint position;
  ScreenSize size;
  int scale_factor = 1;
};

// What only the toolkit knows about a native window (read on the event-loop thread).
struct NativeWindowState {
  bool focused = false;
  bool visible = false;
  bool minimized = false;
  bool fullscreen = false;
  ScreenPoint outer_position;
  ScreenSize outer_size;
  ScreenPoint inner_position;
  std::optional<MonitorInfo> current_monitor;
};

struct FileDialogFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot; "*" matches every file
};

// The desktop's open and save dialogs.
struct FileDialogRequest {
  enum class Kind { Open, OpenFolder, Save };
  Kind kind = Kind::Open;
  std::string title;
  bool multiple = false;
  std::vector<FileDialogFilter> filters;
  std::string default_path;  // a folder to start in, or (saving) a file name, possibly with its folder
};

struct MessageDialogRequest {
  enum class Kind { Info, Warning, Error };
  Kind kind = Kind::Info;
  std::string title;
  std::string message;
  std::string ok_label = "OK";
};

// The system clipboard; every member runs on the event-loop thread.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void write_text(const std::string& text) = 0;
  // Calls done with the clipboard's text (empty when it holds none).
  virtual void read_text(std::function<void(std::string)> done) = 0;
  // Offers html as text/html and alt_text as plain text; throws std::runtime_error when refused.
  virtual void write_html(const std::string& html, const std::string& alt_text) = 0;
  virtual void clear() = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual const std::string& label() const = 0;
  virtual std::pair<std::uint32_t, std::uint32_t> inner_size_physical() const = 0;
  virtual double scale_factor() const = 0;
  virtual void set_zoom(double factor) = 0;
  virtual void set_swipe_navigation(bool enabled) = 0;
  virtual void emit(std::string_view event, const nlohmann::json& payload) = 0;
  virtual void evaluate_script(std::string_view script) = 0;
  // Window operations the page may ask for.
  virtual void minimize() = 0;
  virtual void toggle_maximize() = 0;
  virtual bool is_maximized() const = 0;
  virtual void start_dragging() = 0;
  // Asks to close, as the window manager's close button does: CloseRequested is
  // delivered and WindowCallbacks::keep_open_on_close_request may keep it open.
  virtual void close() = 0;
  // Closes without asking.
  virtual void destroy() { close(); }
  // Whether native_state() answers: false for a window without a toolkit.
  virtual bool has_native_state() const { return false; }
  // On the event-loop thread; throws std::runtime_error once the window is closed.
  virtual NativeWindowState native_state() const { throw std::runtime_error("this window has no native state"); }
};

struct WindowCallbacks {
  std::function<AssetResponse(std::string_view path)> serve_asset;
  std::function<void(IpcRequest, ReplyFn)> on_ipc;
  std::function<void(Window&, const WindowEvent&)> on_event;
  // Asked after CloseRequested was delivered; true keeps the window open (the page
  // then decides and calls destroy()). Unset: the window closes.
  std::function<bool(Window&)> keep_open_on_close_request;
  // A top-level navigation to an address outside the local origin, which the window
  // refused: the window stays on its page and the address goes here instead.
  std::function<void(const std::string& address)> on_outside_navigation;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Window& create_window(const WindowConfig& config, const std::vector<std::string>& init_scripts,
                                WindowCallbacks callbacks) = 0;
  // Runs the event loop until the last window has closed; returns the exit code.
  virtual int run() = 0;
  // Runs fn on the event-loop thread (safe to call from any thread).
  virtual void post(std::function<void()> fn) = 0;
  virtual void exit(int code) = 0;

  // Toolkit services. Each runs on the event-loop thread; the defaults are for
  // backends without a desktop (they throw std::runtime_error).
  virtual Clipboard& clipboard() { throw std::runtime_error("this backend has no clipboard"); }
  // parent may be null or closed. done receives the picked paths (empty: cancelled).
  virtual void show_file_dialog(Window* parent, const FileDialogRequest& request,
                                std::function<void(std::vector<std::string>)> done) {
    (void)parent, (void)request, (void)done;
    throw std::runtime_error("this backend has no file dialogs");
  }
  // done receives whether the user confirmed.
  virtual void show_message_dialog(Window* parent, const MessageDialogRequest& request,
                                   std::function<void(bool confirmed)> done) {
    (void)parent, (void)request, (void)done;
    throw std::runtime_error("this backend has no message dialogs");
  }
  virtual std::vector<MonitorInfo> monitors() { return {}; }
  virtual std::optional<MonitorInfo> primary_monitor() { return std::nullopt; }
  virtual ScreenPoint cursor_position() { return {}; }
  virtual bool prefers_dark_theme() { return false; }
};

}  // namespace vornhal::framework
